/*
 * Sends a report's pages to a printer reached through an interface, and exchanges settings between
 * that printer and the options. LireConfigurationCible copies the printer's settings into the
 * options; ConfigurerCible saves the printer's state and applies the options, and
 * LibererPagesCible puts the saved state back. Lancer generates the pages if none exist, chooses
 * the range, asks for confirmation of a large run, then prints through ImprimerDocument as one job
 * or one job per document. The report's pages are released whether Lancer succeeds, finds nothing
 * to print or throws.
 */
#include "printing/rapports/ImpressionCibleRapportImprimante.h"

#include <algorithm>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "platform/dessin/PageEnregistree.h"
#include "printing/moteur/ImpressionExceptions.h"
#include "printing/moteur/ImpressionMecanisme.h"
#include "shared/proprietes/SauvegardeurProprietes.h"

namespace calvane {

namespace {

// The drivers' code of the A4 paper.
constexpr int16_t KPapierA4 = 9;

}  // namespace

// Gives the first name listed for the current code, or an empty string when the list does not hold
// it, as before LireConfigurationCible has filled it.
std::string TOptionsCibleImprimante::GetTexteFormatPapier() const {
  for (const auto& [nom, code] : FFormatPapierDisponible)
    if (code == FFormatPapier) return nom;
  return {};
}

// The current values are passed as defaults for properties that are absent.
void TOptionsCibleImprimante::LireProps(const TProprietes& AProps) {
  TOptionsCible::LireProps(AProps);
  FCopiesTriees = AProps.Get("CopiesTriees", FCopiesTriees);
  FFormatPapier = static_cast<int16_t>(AProps.Get("FormatPapier", int32_t{FFormatPapier}));
  FNoirEtBlanc = AProps.Get("NoirEtBlanc", FNoirEtBlanc);
  FLisibiliteNoirEtBlanc = AProps.Get("LisibiliteNoirEtBlanc", FLisibiliteNoirEtBlanc);
}

// The number of copies, the quality and the list of papers are not written; LireConfigurationCible
// takes them from the printer.
void TOptionsCibleImprimante::EcrireProps(TProprietes& AProps) const {
  TOptionsCible::EcrireProps(AProps);
  AProps.Ajouter("CopiesTriees", FCopiesTriees);
  AProps.Ajouter("FormatPapier", int32_t{FFormatPapier});
  AProps.Ajouter("NoirEtBlanc", FNoirEtBlanc);
  AProps.Ajouter("LisibiliteNoirEtBlanc", FLisibiliteNoirEtBlanc);
}

void TOptionsCibleImprimante::Assign(const TOptionsCible& ASource) {
  TOptionsCible::Assign(ASource);
  // A source of another options type is accepted, and then only the part handled by the base class
  // is copied.
  if (const auto* source = dynamic_cast<const TOptionsCibleImprimante*>(&ASource)) {
    FNbCopies = source->FNbCopies;
    FFormatPapier = source->FFormatPapier;
    FCopiesTriees = source->FCopiesTriees;
    FQualite = source->FQualite;
    FFormatPapierDisponible = source->FFormatPapierDisponible;
    FNoirEtBlanc = source->FNoirEtBlanc;
    FLisibiliteNoirEtBlanc = source->FLisibiliteNoirEtBlanc;
  }
}

TCibleRapportImprimante::TCibleRapportImprimante(TRapport& ARapport,
                                                 IImprimanteRapport& AImprimante,
                                                 TConfirmation AConfirmer)
    : TCibleRapport(ARapport, std::make_unique<TOptionsCibleImprimante>()),
      FImprimante(AImprimante),
      FConfirmer(std::move(AConfirmer)) {}

TOptionsCibleImprimante& TCibleRapportImprimante::OptionsImprimante() const {
  auto* options = dynamic_cast<TOptionsCibleImprimante*>(FOptions.get());
  if (options == nullptr) throw EInvalidCast("Transtypage incorrect");
  return *options;
}

// Two different sizes are involved: the report's page becomes the printable area, while the caller
// receives the physical sheet.
void TCibleRapportImprimante::GetTaillePapier(TSize& ATaille) {
  FRapport.SetTaillePage(FImprimante.ZoneImprimable());
  ATaille = FImprimante.TaillePhysique();
}

void TCibleRapportImprimante::GetTailleZoneImprimable(TSize& ATaille) {
  ATaille = FImprimante.ZoneImprimable();
}

void TCibleRapportImprimante::CreerMetafileEtCanvas(std::unique_ptr<TMetafile>& AMetafile,
                                                    std::unique_ptr<TCanvas>& ACanvas) {
  const TSize taille = FImprimante.ZoneImprimable();
  // The page's frame is its physical size, in hundredths of a millimetre.
  const int32_t resolution = std::max(1, FImprimante.Resolution());
  const TSize cadre{static_cast<int32_t>(int64_t{taille.cx} * 2540 / resolution),
                    static_cast<int32_t>(int64_t{taille.cy} * 2540 / resolution)};
  auto page = std::make_unique<TPageEnregistree>(taille, cadre);
  ACanvas = page->CreerCanvas();
  AMetafile = std::move(page);
}

void TCibleRapportImprimante::LireConfigurationCible(bool& ACibleModifie) {
  TOptionsCibleImprimante& options = OptionsImprimante();
  const IImprimanteRapport::TypeConfiguration configuration = FImprimante.Configuration();
  options.FNbCopies = configuration.Copies;
  options.FQualite = configuration.Qualite;
  options.FCopiesTriees = configuration.CopiesTriees;
  options.FNoirEtBlanc = configuration.Monochrome;
  // The comparison has to come before the next line, which overwrites the paper code it is
  // compared with.
  ACibleModifie = configuration.Papier != options.FFormatPapier;
  options.FFormatPapier = configuration.Papier;
  options.FFormatPapierDisponible = FImprimante.Papiers();
  // Pairs sort by name first, so the list is in name order and its front is the alphabetically
  // first paper.
  std::sort(options.FFormatPapierDisponible.begin(), options.FFormatPapierDisponible.end());
  const auto& papiers = options.FFormatPapierDisponible;
  const auto offert = [&](int16_t ACode) {
    return std::any_of(papiers.begin(), papiers.end(),
                       [&](const auto& APapier) { return APapier.second == ACode; });
  };
  // A paper that the printer does not list is replaced by A4 if offered, otherwise by the first
  // name. With only ("A3", 8) and ("A5", 11) offered, a current code of 5 becomes 8. An empty list
  // gives nothing to choose from, so the printer's code is kept.
  if (!papiers.empty() && !offert(options.FFormatPapier))
    options.FFormatPapier = offert(KPapierA4) ? KPapierA4 : papiers.front().second;
}

void TCibleRapportImprimante::ConfigurerCible() {
  const TOptionsCibleImprimante& options = OptionsImprimante();
  // The state is saved before anything is changed; the name is kept with it so that
  // LibererPagesCible can tell whether the same printer is still selected.
  FSauvegardeNom = FImprimante.Nom();
  FSauvegardeConfiguration = FImprimante.Configuration();
  FSauvegardeOrientation = FImprimante.Orientation();
  IImprimanteRapport::TypeConfiguration configuration = FSauvegardeConfiguration;
  // Zero copies, quality or paper means no choice, and the printer's own setting stays. The two
  // booleans have no such value and are applied in every case.
  if (options.FNbCopies > 0) configuration.Copies = options.FNbCopies;
  if (options.FQualite != 0) configuration.Qualite = options.FQualite;
  configuration.CopiesTriees = options.FCopiesTriees;
  configuration.Monochrome = options.FNoirEtBlanc;
  if (options.FFormatPapier != 0) configuration.Papier = options.FFormatPapier;
  FImprimante.SetConfiguration(configuration);
  FImprimante.SetOrientation(FRapport.Options().FOrientation);
  OrienterCible(FRapport.Options().FOrientation);
}

void TCibleRapportImprimante::OrienterCible(TPrinterOrientation AOrientation) {
  if (FImprimante.Orientation() != AOrientation) FImprimante.SetOrientation(AOrientation);
}

// Restores only when the selected printer is the one that was configured, so that one printer's
// settings are not applied to another. Clearing the name makes a further call do nothing until
// ConfigurerCible saves again.
void TCibleRapportImprimante::LibererPagesCible() {
  if (!FSauvegardeNom.empty() && FSauvegardeNom == FImprimante.Nom()) {
    FImprimante.SetConfiguration(FSauvegardeConfiguration);
    FImprimante.SetOrientation(FSauvegardeOrientation);
  }
  FSauvegardeNom.clear();
}

// Reads the whole configuration and writes it back with one field changed, leaving the printer's
// other settings alone; the options are not updated.
void TCibleRapportImprimante::SetCollate(bool ACollate) {
  IImprimanteRapport::TypeConfiguration configuration = FImprimante.Configuration();
  configuration.CopiesTriees = ACollate;
  FImprimante.SetConfiguration(configuration);
}

bool TCibleRapportImprimante::Lancer() {
  bool imprime = false;
  try {
    // A job still running on the printer is dropped before this one starts.
    if (FImprimante.EnCoursDImpression()) FImprimante.Abandonner();
    // Pages already generated, for a preview for instance, are printed as they are.
    if (FRapport.NombrePagesApercu() == 0) {
      FRapport.TitreInfoProgression("Génération en cours...");
      FRapport.GenererPages();
    }
    FRapport.ValiderGenerationPage();
    const TOptionsCibleImprimante& options = OptionsImprimante();
    const TListeDocuments& documents = ListeDocuments();
    int32_t premiere = documents.NumeroPremierePage(), derniere = documents.NumeroDernierePage();
    // With one job per document, the range covers the pages of the whole run, so
    // ImprimerDocument's filter does not cut a document to the chosen range.
    if (options.FUnDocumentParRessource) {
      premiere = 1;
      derniere = documents.NombrePagesTotal();
    }
    if (premiere <= 0 || derniere <= 0 || derniere < premiere) {
      FRapport.LibererPages();
      return false;
    }
    // Both ends count: pages 3 to 7 make 5.
    const int32_t pages = derniere - premiere + 1;
    // The limit itself is still allowed: with a limit of 50, 50 pages print directly and 51 ask
    // first. Without a confirmation function the answer counts as no. The interruption thrown here
    // passes through the catch below, which releases the pages.
    if (options.FDeclencherAlerteCible && options.FLimiteAlerteCible > 0 &&
        pages > options.FLimiteAlerteCible &&
        !(FConfirmer &&
          FConfirmer("Attention !", "Vous avez lancé une impression de " + std::to_string(pages) +
                                        " pages. Confirmez-vous cette impression ?")))
      throw EExceptionImpressionInterruption();
    FRapport.InitProgression(pages);
    const std::string& job = FRapport.Options().FNomDuJob;
    if (!options.FUnDocumentParRessource) {
      imprime = ImprimerDocument(documents.DocumentUnique(), premiere, derniere, job);
    } else {
      for (int32_t i = 0; i < documents.Count(); ++i) {
        const TDocument& document = *documents.GetValeur(i);
        // A job name that is empty or only spaces is left out of the title; otherwise "Bulletins"
        // and a document "6A" give "Bulletins_6A".
        const std::string titre = job.find_first_not_of(' ') == std::string::npos
                                      ? document.NomEnAscii()
                                      : job + "_" + document.NomEnAscii();
        // The call stands before the || so that it runs even after an earlier success. The result
        // is true as soon as one document was printed.
        imprime = ImprimerDocument(document, premiere, derniere, titre) || imprime;
      }
    }
  } catch (...) {
    FRapport.LibererPages();
    throw;
  }
  FRapport.LibererPages();
  return imprime;
}

// Works on a sorted copy, so the document's own page order is unchanged. A document with no page
// in the range returns false before any job is opened on the printer.
bool TCibleRapportImprimante::ImprimerDocument(const TDocument& ADocument, int32_t APremiere,
                                               int32_t ADerniere, const std::string& ATitre) {
  std::vector<TPage> pages;
  for (const TPage& page : ADocument.FPages)
    if (page.NumeroPage >= APremiere && page.NumeroPage <= ADerniere) pages.push_back(page);
  if (pages.empty()) return false;
  std::sort(pages.begin(), pages.end(), [](const TPage& AUne, const TPage& AAutre) {
    return AUne.NumeroPage < AAutre.NumeroPage;
  });
  FImprimante.DebuterTravail(ATitre);
  try {
    for (const TPage& page : pages) {
      const TMetafile* metafile = FRapport.PageApercu(page.NumeroPage);
      if (metafile == nullptr) throw EExceptionImpression("Page absente du rapport");
      int32_t rotation = 0;
      // The page is turned only when its orientation differs from the printer's current one: by 90
      // for a portrait page on a landscape printer, by -90 the other way round.
      if (FImprimante.Orientation() != page.Orientation)
        rotation = FImprimante.Orientation() == TPrinterOrientation::poLandscape ? 90 : -90;
      FRapport.TitreInfoProgression("Impression en cours...");
      FImprimante.ImprimerPage(*metafile, rotation);
      FRapport.Progresser(1);
    }
  } catch (...) {
    // A job that fails midway is abandoned, not ended normally; the exception then goes on to
    // Lancer, which releases the pages.
    FImprimante.Abandonner();
    throw;
  }
  return FImprimante.TerminerTravail();
}

}  // namespace calvane
