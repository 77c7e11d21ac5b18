#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "printing/moteur/ImpressionCible.h"

namespace calvane {

// The options of the administration program's printer.
class TOptionsCibleImprimante : public TOptionsCible {
 public:
  int32_t FNbCopies = 1;
  int16_t FFormatPapier = 0;
  bool FCopiesTriees = false;
  int16_t FQualite = 0;
  // The printer's papers by name, each with its code.
  std::vector<std::pair<std::string, int16_t>> FFormatPapierDisponible;
  bool FNoirEtBlanc = false;
  bool FLisibiliteNoirEtBlanc = false;

  // The name of the available paper of code FFormatPapier; empty when none.
  std::string GetTexteFormatPapier() const;
  // The copies are not kept.
  void LireProps(const TProprietes& AProps) override;
  void EcrireProps(TProprietes& AProps) const override;
  void Assign(const TOptionsCible& ASource) override;
};

// The printer the target prints on, as the platform offers it: its settings, its paper and
// printable area, and its jobs. Sizes are in the printer's pixels.
class IImprimanteRapport {
 public:
  struct TypeConfiguration {
    int32_t Copies = 1;
    int16_t Qualite = 0;
    bool CopiesTriees = false;
    bool Monochrome = false;
    int16_t Papier = 0;
  };
  virtual ~IImprimanteRapport() = default;
  virtual std::string Nom() const = 0;
  virtual TypeConfiguration Configuration() const = 0;
  virtual void SetConfiguration(const TypeConfiguration& AConfiguration) = 0;
  // The papers the driver offers, with their codes.
  virtual std::vector<std::pair<std::string, int16_t>> Papiers() const = 0;
  virtual TPrinterOrientation Orientation() const = 0;
  virtual void SetOrientation(TPrinterOrientation AOrientation) = 0;
  // The printer's dots per inch, which turn its pixels into lengths.
  virtual int32_t Resolution() const { return 600; }
  virtual TSize TaillePhysique() const = 0;
  virtual TSize ZoneImprimable() const = 0;
  virtual bool EnCoursDImpression() const = 0;
  virtual void Abandonner() = 0;
  // A job of that title: its sheets, each page drawn turned by ARotation degrees (0, 90 or
  // -90) so that it stays on the sheet; false when the job was cancelled outside the program.
  virtual void DebuterTravail(const std::string& ATitre) = 0;
  virtual void ImprimerPage(const TMetafile& APage, int32_t ARotation) = 0;
  virtual bool TerminerTravail() = 0;
};

// The administration program's printer target: the printer's settings read and applied, its
// paper and printable area given to the engine, and each document sent as a print job, the pages
// whose orientation differs from the printer's turned. The printer's own settings are put back
// when the pages are freed. AConfirmer asks the user to confirm a print above the alert limit.
class TCibleRapportImprimante : public TCibleRapport {
 public:
  using TConfirmation = std::function<bool(const std::string& ATitre, const std::string& ATexte)>;

  TCibleRapportImprimante(TRapport& ARapport, IImprimanteRapport& AImprimante,
                          TConfirmation AConfirmer = {});

  TOptionsCibleImprimante& OptionsImprimante() const;
  void GetTaillePapier(TSize& ATaille) override;
  void LibererPagesCible() override;
  void GetTailleZoneImprimable(TSize& ATaille) override;
  void CreerMetafileEtCanvas(std::unique_ptr<TMetafile>& AMetafile,
                             std::unique_ptr<TCanvas>& ACanvas) override;
  // The printer's copies, quality, collation and colour; ACibleModifie when its paper changed.
  // A stored paper the printer lacks gives A4, else its first paper by name.
  void LireConfigurationCible(bool& ACibleModifie) override;
  void ConfigurerCible() override;
  void OrienterCible(TPrinterOrientation AOrientation) override;
  // False when nothing was printed; EExceptionImpressionInterruption when the user refuses a
  // print above the alert limit.
  bool Lancer() override;
  bool EstNoirEtBlanc() const override { return OptionsImprimante().FNoirEtBlanc; }
  bool EstAdaptePourNoirEtBlanc() const override {
    return OptionsImprimante().FLisibiliteNoirEtBlanc;
  }
  void SetCollate(bool ACollate);

 private:
  bool ImprimerDocument(const TDocument& ADocument, int32_t APremiere, int32_t ADerniere,
                        const std::string& ATitre);

  IImprimanteRapport& FImprimante;
  TConfirmation FConfirmer;
  // The printer's settings before ConfigurerCible; no name when none is kept.
  std::string FSauvegardeNom;
  IImprimanteRapport::TypeConfiguration FSauvegardeConfiguration;
  TPrinterOrientation FSauvegardeOrientation = TPrinterOrientation::poPortrait;
};

}  // namespace calvane
