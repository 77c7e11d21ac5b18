#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/impression/ImprimanteCups.h"
#include "printing/rapports/ImpressionCibleRapportImprimante.h"

namespace calvane {

class TPageEnregistree;

// A printer of the print server as the printer target sees it: the settings are kept here and
// sent with each job; a job is the PDF of its pages, each page at its own size, which the
// server turns to fit the sheet. Sizes are pixels at AResolution dots per inch. Main thread
// only.
class TImprimanteRapportCups : public IImprimanteRapport {
 public:
  using TEnvoi = std::function<int32_t(const std::string& ADestination, const std::string& ATitre,
                                       const std::vector<uint8_t>& APdf,
                                       const TypeOptionsTravailCups& AOptions)>;

  // The printer as the server describes it now (its default destination when ADestination is
  // empty); its jobs go to the server.
  static std::unique_ptr<TImprimanteRapportCups> Ouvrir(const std::string& ADestination);

  TImprimanteRapportCups(std::string ADestination, std::vector<TypePapierCups> APapiers,
                         TEnvoi AEnvoi, int32_t AResolution = 600);

  std::string Nom() const override { return FDestination; }
  TypeConfiguration Configuration() const override { return FConfiguration; }
  void SetConfiguration(const TypeConfiguration& AConfiguration) override {
    FConfiguration = AConfiguration;
  }
  std::vector<std::pair<std::string, int16_t>> Papiers() const override;
  TPrinterOrientation Orientation() const override { return FOrientation; }
  int32_t Resolution() const override { return FResolution; }
  void SetOrientation(TPrinterOrientation AOrientation) override { FOrientation = AOrientation; }
  // The chosen paper (A4 when the printer lacks it or has none) in the printer's orientation.
  TSize TaillePhysique() const override;
  TSize ZoneImprimable() const override;
  bool EnCoursDImpression() const override { return FEnCours; }
  void Abandonner() override;
  void DebuterTravail(const std::string& ATitre) override;
  // The page must be a recorded page and outlive the job.
  void ImprimerPage(const TMetafile& APage, int32_t ARotation) override;
  // Sends the job; EErreurPlateforme when the server refuses it.
  bool TerminerTravail() override;

 private:
  const TypePapierCups& PapierChoisi() const;
  int32_t EnPixels(int32_t ACentiemesMm) const;

  std::string FDestination;
  std::vector<TypePapierCups> FPapiers;
  TEnvoi FEnvoi;
  int32_t FResolution;
  TypeConfiguration FConfiguration;
  TPrinterOrientation FOrientation = TPrinterOrientation::poPortrait;
  bool FEnCours = false;
  std::string FTitre;
  std::vector<const TPageEnregistree*> FPages;
};

}  // namespace calvane
