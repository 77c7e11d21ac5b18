/*
 * Gathers the recorded pages of a job and, at its end, writes them as one PDF that goes to the
 * send function with the current settings. A job runs from DebuterTravail through ImprimerPage to
 * TerminerTravail, or is dropped by Abandonner. Until then only pointers to the pages are held.
 * Paper sizes come in hundredths of a millimetre and are turned into pixels for the layout and
 * into points for the PDF.
 */
#include "printing/rapports/ImprimanteRapportCups.h"

#include <cmath>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "platform/dessin/PageEnregistree.h"
#include "platform/pdf/DocumentPdf.h"

namespace calvane {

namespace {

// A4 with no margin, for a printer that describes no paper.
const TypePapierCups KPapierA4ParDefaut{"iso_a4_210x297mm", 9, 21000, 29700, 0, 0, 0, 0};

// 2540 hundredths of a millimetre make an inch of 72 points: 21000 gives about 595.3.
double EnPoints(int32_t ACentiemesMm) {
  return ACentiemesMm / 2540.0 * 72.0;
}

}  // namespace

std::unique_ptr<TImprimanteRapportCups> TImprimanteRapportCups::Ouvrir(
    const std::string& ADestination) {
  std::string destination = ADestination;
  if (destination.empty())
    for (const TypeDestinationCups& offerte : ListerDestinationsCups())
      if (offerte.ParDefaut) destination = offerte.Nom;
  return std::make_unique<TImprimanteRapportCups>(destination, PapiersDestinationCups(destination),
                                                  EnvoyerTravailCups);
}

TImprimanteRapportCups::TImprimanteRapportCups(std::string ADestination,
                                               std::vector<TypePapierCups> APapiers, TEnvoi AEnvoi,
                                               int32_t AResolution)
    : FDestination(std::move(ADestination)),
      FPapiers(std::move(APapiers)),
      FEnvoi(std::move(AEnvoi)),
      FResolution(AResolution > 0 ? AResolution : 600) {
  // Replaces the default paper code with one that PapierChoisi can really deliver; it reads
  // FPapiers, which is already initialised here.
  FConfiguration.Papier = PapierChoisi().Code;
}

std::vector<std::pair<std::string, int16_t>> TImprimanteRapportCups::Papiers() const {
  std::vector<std::pair<std::string, int16_t>> papiers;
  for (const TypePapierCups& papier : FPapiers) papiers.emplace_back(papier.Nom, papier.Code);
  return papiers;
}

// Tries the configured code, then A4, then the first paper offered, and falls back on the constant
// for an empty list, so there is always a result. The reference points into FPapiers or to that
// constant.
const TypePapierCups& TImprimanteRapportCups::PapierChoisi() const {
  for (const TypePapierCups& papier : FPapiers)
    if (papier.Code == FConfiguration.Papier) return papier;
  for (const TypePapierCups& papier : FPapiers)
    if (papier.Code == KPapierA4ParDefaut.Code) return papier;
  return FPapiers.empty() ? KPapierA4ParDefaut : FPapiers.front();
}

// At 600 dots per inch, 21000 gives 4961 pixels.
int32_t TImprimanteRapportCups::EnPixels(int32_t ACentiemesMm) const {
  return static_cast<int32_t>(std::lround(ACentiemesMm / 2540.0 * FResolution));
}

TSize TImprimanteRapportCups::TaillePhysique() const {
  const TypePapierCups& papier = PapierChoisi();
  const TSize taille{EnPixels(papier.Largeur), EnPixels(papier.Hauteur)};
  return FOrientation == TPrinterOrientation::poLandscape ? TSize{taille.cy, taille.cx} : taille;
}

TSize TImprimanteRapportCups::ZoneImprimable() const {
  const TypePapierCups& papier = PapierChoisi();
  // Margins come off before the conversion, so each side is rounded once.
  const TSize zone{EnPixels(papier.Largeur - papier.MargeGauche - papier.MargeDroite),
                   EnPixels(papier.Hauteur - papier.MargeHaut - papier.MargeBas)};
  return FOrientation == TPrinterOrientation::poLandscape ? TSize{zone.cy, zone.cx} : zone;
}

void TImprimanteRapportCups::Abandonner() {
  FEnCours = false;
  FPages.clear();
}

void TImprimanteRapportCups::DebuterTravail(const std::string& ATitre) {
  FTitre = ATitre;
  FPages.clear();
  FEnCours = true;
}

void TImprimanteRapportCups::ImprimerPage(const TMetafile& APage, int32_t) {
  const auto* page = dynamic_cast<const TPageEnregistree*>(&APage);
  if (!page) throw EInvalidCast("La page à imprimer n'est pas une page enregistrée");
  // Only the address is kept, and the rotation is not used.
  FPages.push_back(page);
}

bool TImprimanteRapportCups::TerminerTravail() {
  FEnCours = false;
  std::vector<TypePagePdf> pages;
  for (const TPageEnregistree* page : FPages) {
    const TSize cadre = page->Cadre();
    const TSize taille = page->Taille();
    const double largeur = EnPoints(cadre.cx), hauteur = EnPoints(cadre.cy);
    // Resolution derived from the page itself: 4961 pixels over 595.3 points give about 600. A
    // frame without size takes 600 and avoids the division by zero.
    pages.push_back({page, largeur, hauteur, largeur > 0 ? taille.cx * 72.0 / largeur : 600,
                     hauteur > 0 ? taille.cy * 72.0 / hauteur : 600});
  }
  // Emptied before sending, so a send that throws leaves no pages behind. The local entries still
  // point to the recorded pages, which EcrirePdf reads below.
  FPages.clear();
  // False means that nothing was sent.
  if (pages.empty() || !FEnvoi) return false;
  TypeOptionsTravailCups options;
  options.Copies = FConfiguration.Copies;
  options.CopiesTriees = FConfiguration.CopiesTriees;
  options.Paysage = FOrientation == TPrinterOrientation::poLandscape;
  options.Monochrome = FConfiguration.Monochrome;
  options.Qualite = FConfiguration.Qualite;
  options.Papier = PapierChoisi().Nom;
  FEnvoi(FDestination, FTitre, EcrirePdf(pages), options);
  return true;
}

}  // namespace calvane
