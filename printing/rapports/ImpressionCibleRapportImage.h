#pragma once

#include <memory>

#include "foundation/texte/Ressources.h"
#include "printing/moteur/ImpressionMecanisme.h"

namespace calvane {

// Adds the resources compiled into the printing library ("PolicesImpression") to the module's;
// the program calls it at start-up, before its first report.
void EnregistrerRessourcesImpression(TypeModule AModule);

// Loads the font configuration of the printed pages (the "PolicesImpression" resource of the
// program) once for the process; without that resource the machine's fonts are used.
void ChargerPolicesImpression();

// The target whose pages are recorded pages of a chosen document size. There is no printer
// here: the pages are drawn for a 600-dots-per-inch device, so that they keep their layout.
class TCibleRapportImage : public TCibleRapport {
 public:
  explicit TCibleRapportImage(TRapport& ARapport);

  TOptionsCibleImage& OptionsImage() const;
  bool GetPrinterDisponible() const { return FPrinterDisponible; }
  TSize GetResolutionCible() const;

  void GetTaillePapier(TSize& ATaille) override;
  void LibererPagesCible() override {}
  void GetTailleZoneImprimable(TSize& ATaille) override;
  std::unique_ptr<TConvertisseurUnitesImp> CreerConvertisseur() override;
  void CreerMetafileEtCanvas(std::unique_ptr<TMetafile>& AMetafile,
                             std::unique_ptr<TCanvas>& ACanvas) override;
  void LireConfigurationCible(bool& ACibleModifie) override;
  void ConfigurerCible() override;
  void OrienterCible(TPrinterOrientation AOrientation) override;
  // An image target is not printed: its user takes the pages from the report.
  bool Lancer() override { return false; }

 protected:
  TCibleRapportImage(TRapport& ARapport, std::unique_ptr<TOptionsCibleImage> AOptions);
  // The frame of a page of the document size, in hundredths of a millimetre.
  TSize CadrePage() const;

  bool FPrinterDisponible;
};

}  // namespace calvane
