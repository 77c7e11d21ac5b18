#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "printing/rapports/ImprimableListe.h"

namespace calvane {

class TBaseXiMrv;
class TImageJPEG;

// The list printable of the school: it knows the school base through its school report and
// prints the school's logo from a header row, its stamp and a named signature.
class TImprimableListeMrv : public TImprimableListe {
 public:
  TImprimableListeMrv(TRapport& ARapport, bool AInitOptions);

  // EInvalidCast when the report is not a school report.
  TBaseXiMrv& GetBaseXiMrv() const;
  // The logo of the header row (0: the default header) fitted in the rectangle with its
  // proportions and centred; false when the row or its logo is missing.
  bool ImprimerLogo(TBlocImpression& ABloc, const TRect& ARect, uint32_t ANumeroEntete,
                    bool AAvecCadre);
  // Alignment 0 left, 1 right, 2 centre; false without a stamp picture.
  bool ImprimerLeCachetEtablissement(TBlocImpression& ABloc, const TRect& ARect,
                                     int32_t AAlignement);
  // Whether the signature of that label has a picture; drawn, centred, unless ASimulation.
  bool ImprimerLaSignatureDeLibelle(TBlocImpression& ABloc, const TRect& ARect, bool ASimulation,
                                    const std::string& ALibelle, int32_t AAlignement);
  int32_t GetHauteurSignatureEnPixel() const;
  int32_t GetHauteurCachetEtablissementEnPixel() const;
  // The zone of a stamp or signature picture of that size in the rectangle: the signature
  // height, the width its proportions give, placed by the alignment within the margin.
  TRect PlacerImage(const TRect& ARect, TSize ATailleImage, int32_t AAlignement,
                    int32_t AHauteurEnMM) const;

  // The heights of the signature and stamp pictures; a printable of its own sizes sets them
  // when it is created.
  int32_t FHauteurSignatureEnMM = 25;
  int32_t FHauteurCachetEtablissementEnMM = 25;
  const int32_t FMargeAutourDUneImageEnPixel = 10;

 private:
  bool ImprimerImage(TBlocImpression& ABloc, const TRect& ARect, const TImageJPEG* AImage,
                     int32_t AAlignementZone, int32_t AAlignementImage, int32_t AHauteurEnMM,
                     bool ADessiner);
};

}  // namespace calvane
