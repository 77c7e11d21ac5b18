/*
 * Lets tests run the report engine without a printer and check what it drew. TCibleEssai gives
 * each page a journal, and TCanvasEssai adds a line of text to it for each drawing call.
 * TImprimableEssai feeds the engine with blocks described by the test, including ones that fail,
 * abort or print nothing. JournalPage and TextesPage then read the journal of a page back, so the
 * line formats written by the canvas are part of what tests rely on.
 */
#include "printing/tests/RapportEssai.h"

#include <gtest/gtest.h>

#include "printing/moteur/ImpressionExceptions.h"

// Pango sorts the fonts of a family on a thread of its own; a sort still under way when the
// program ends leaves its fontconfig patterns behind, which the leak check would report
// at random.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}

namespace calvane::essai {

namespace {

// Counts UTF-8 characters by skipping continuation bytes, those of the form 10xxxxxx. "é" is C3
// A9: C3 is counted and A9 is not, which gives 1.
int32_t NombreCaracteres(std::string_view ATexte) {
  int32_t nombre = 0;
  for (char caractere : ATexte)
    if ((static_cast<uint8_t>(caractere) & 0xC0) != 0x80) ++nombre;
  return nombre;
}

std::string TexteRect(const TRect& ARect) {
  return std::to_string(ARect.Left) + "," + std::to_string(ARect.Top) + "," +
         std::to_string(ARect.Right) + "," + std::to_string(ARect.Bottom);
}

}  // namespace

// Every character is half as wide as the font is high, so measures do not depend on installed
// fonts: 5 characters at height 100 give 250 x 100. The absolute value allows for negative font
// heights.
TSize TCanvasEssai::TextExtent(std::string_view ATexte) {
  const int32_t hauteur = std::abs(Font.Hauteur);
  return {NombreCaracteres(ATexte) * hauteur / 2, hauteur};
}

void TCanvasEssai::TextOut(int32_t AX, int32_t AY, std::string_view ATexte) {
  // TextesPage relies on this layout: the word, the position without spaces, one space, then the
  // text.
  FJournal->push_back("Texte " + std::to_string(AX) + "," + std::to_string(AY) + " " +
                      std::string(ATexte));
}

void TCanvasEssai::Polyline(const std::vector<TPoint>& APoints) {
  std::string ligne = "Trait";
  for (const TPoint& point : APoints)
    ligne += " " + std::to_string(point.X) + "," + std::to_string(point.Y);
  FJournal->push_back(ligne);
}

void TCanvasEssai::FillRect(const TRect& ARect) {
  FJournal->push_back("Remplir " + TexteRect(ARect));
}

void TCanvasEssai::Rectangle(const TRect& ARect) {
  FJournal->push_back("Cadre " + TexteRect(ARect));
}

void TCanvasEssai::Ellipse(const TRect& ARect) {
  FJournal->push_back("Ellipse " + TexteRect(ARect));
}

void TCanvasEssai::DessinerMetafile(const TMetafile& AMetafile, int32_t AX, int32_t AY) {
  // The cast to a reference throws if the metafile is not a test page. Only its number is noted,
  // not its content.
  const auto& page = dynamic_cast<const TMetafileEssai&>(AMetafile);
  FJournal->push_back("Rejoue #" + std::to_string(page.Numero()) + " " + std::to_string(AX) + "," +
                      std::to_string(AY));
}

void TCanvasEssai::DessinerJpeg(const std::vector<uint8_t>&, const TRect& ARect) {
  FJournal->push_back("Jpeg " + TexteRect(ARect));
}

void TCanvasEssai::DessinerPng(const std::vector<uint8_t>&, const TRect& ARect, bool ANiveauDeGris,
                               TColor AFond) {
  // The grey and background marks appear only when they apply, so a plain image leaves just its
  // rectangle.
  FJournal->push_back("Png " + TexteRect(ARect) + (ANiveauDeGris ? " gris" : "") +
                      (AFond != clNone ? " fond " + std::to_string(AFond) : ""));
}

void TCibleEssai::GetTailleZoneImprimable(TSize& ATaille) {
  ATaille = FRapport.Options().FOrientation == TPrinterOrientation::poPortrait ? TSize{4963, 7019}
                                                                               : TSize{7019, 4963};
}

// The paper is as large as the printable area, so there are no margins to allow for. The size is
// also given to the report, whose TaillePage is used in CalculerTailleBloc.
void TCibleEssai::GetTaillePapier(TSize& ATaille) {
  GetTailleZoneImprimable(ATaille);
  FRapport.SetTaillePage(ATaille);
}

std::unique_ptr<TConvertisseurUnitesImp> TCibleEssai::CreerConvertisseur() {
  return std::make_unique<TConvertisseurUnitesImp>(TypeGenreHandleConvertisseur::ghcImprimante);
}

void TCibleEssai::CreerMetafileEtCanvas(std::unique_ptr<TMetafile>& AMetafile,
                                        std::unique_ptr<TCanvas>& ACanvas) {
  TSize taille;
  GetTailleZoneImprimable(taille);
  // Pages are numbered from 1 in order of creation: the number is taken before the journal is
  // added to the list. The page, its canvas and FJournaux refer to the same journal.
  auto page = std::make_unique<TMetafileEssai>(static_cast<int32_t>(FJournaux.size()) + 1, taille);
  FJournaux.push_back(page->Journal());
  ACanvas = std::make_unique<TCanvasEssai>(page->Journal());
  AMetafile = std::move(page);
}

TImprimableEssai::TImprimableEssai(TRapport& ARapport,
                                   std::map<std::string, std::vector<TypeBlocEssai>> ABlocs)
    : TImprimable(ARapport), FBlocs(std::move(ABlocs)) {
  // Without gutters, positions depend only on the block sizes the test gives.
  FOptions->FGouttieresBlocs = TGouttieres(0, 0);
}

// Chooses the blocks by the name of the current source and starts again at the first. A name
// without an entry gives an empty list, so nothing is printed for that source.
void TImprimableEssai::InitialiserImpression() {
  TImprimable::InitialiserImpression();
  const auto* source = dynamic_cast<const TSourceEssai*>(FSourceImprimable);
  const auto trouve = FBlocs.find(source != nullptr ? source->FNom : "");
  FBlocsCourants = trouve != FBlocs.end() ? trouve->second : std::vector<TypeBlocEssai>{};
  FCourant = 0;
  FRenvois = 0;
}

// Prints the number of pending footnotes in place of the notes, such as "2 renvois purges", then
// sets it to zero so that none is counted twice.
void TImprimableEssai::ImprimerRenvois(TBlocImpression& ABloc,
                                       bool APurgerTousLesRenvoisEnAttente) {
  ABloc.Canvas().TextOut(
      ABloc.FRect.Left, ABloc.FRect.Top,
      std::to_string(FRenvois) + " renvois" + (APurgerTousLesRenvoisEnAttente ? " purges" : ""));
  FRenvois = 0;
}

void TImprimableEssai::CalculerTailleBloc(bool, bool AModeRenvois, TSize& ATailleBloc,
                                          TypePositionnementBloc& APositionnementBloc) {
  APositionnementBloc = impActionForcerAGauche | impActionForcerUtilisationTotalBloc;
  // Footnotes take a band; after the data, what is left to print asks for a whole page.
  const int32_t hauteur = AModeRenvois                       ? 300
                          : FCourant < FBlocsCourants.size() ? FBlocsCourants[FCourant].Hauteur
                                                             : FRapport->TaillePage().cy;
  ATailleBloc = {FRapport->DecoupageRegulierDeLaPage(1, 1, nullptr).cx, hauteur};
}

// FCourant must point to an existing block here and is not advanced by this method. The scripted
// error and abort come before any drawing, so they leave no trace of the block in the journal.
bool TImprimableEssai::ImprimerBloc(TBlocImpression& ABloc, bool) {
  const TypeBlocEssai& bloc = FBlocsCourants[FCourant];
  if (bloc.Erreur) throw EExceptionImpressionErreur("bloc perdu");
  if (bloc.AbandonSource) throw EAbortImpressionSource();
  // Asks the report for another block while this one is still being printed.
  if (bloc.DemandeBloc) FRapport->GetBloc(nullptr, {10, 10}, false);
  if (!bloc.Imprime) return false;
  ABloc.Canvas().TextOut(ABloc.FRect.Left, ABloc.FRect.Top,
                         bloc.Texte + " h=" + std::to_string(ABloc.FRect.Height()));
  const int32_t page = FRapport->NumeroDernierePage();
  // The last block printed on a page decides which document the page belongs to, and
  // NouveauDocument reads it back.
  FDocuments[page] = bloc.Document;
  if (bloc.Renvoi) ++FRenvois;
  if (bloc.ReserverNumero) {
    TReservationRectsNumeroPage& reservation = FRapport->ReservationRectsNumeroPage();
    // The place for the page number is set only if the page was accepted. For a block at 500,300
    // it runs from 500,400 to 2500,500.
    if (reservation.AjouterPage(page))
      reservation.SetDernierRect({ABloc.FRect.Left, ABloc.FRect.Top + 100, ABloc.FRect.Left + 2000,
                                  ABloc.FRect.Top + 200});
  }
  return true;
}

void TImprimableEssai::NouveauDocument(int32_t ANumeroPage, std::string& ANomDocument) {
  const auto trouve = FDocuments.find(ANumeroPage);
  ANomDocument = trouve != FDocuments.end() ? trouve->second : "";
}

TPrinterOrientation TImprimableEssai::GetOrientationCourante() {
  return FOrientation ? *FOrientation : TImprimable::GetOrientationCourante();
}

// Throws instead of returning an empty journal, so a missing page cannot pass for a blank one. The
// reference is tied to the journal of the page and should not outlive the report.
const TypeJournal& JournalPage(const TRapport& ARapport, int32_t ANumeroPage) {
  const auto* page = dynamic_cast<const TMetafileEssai*>(ARapport.PageApercu(ANumeroPage));
  if (page == nullptr) throw Exception("Page absente : " + std::to_string(ANumeroPage));
  return *page->Journal();
}

std::vector<std::string> TextesPage(const TRapport& ARapport, int32_t ANumeroPage) {
  std::vector<std::string> textes;
  for (const std::string& appel : JournalPage(ARapport, ANumeroPage)) {
    if (!appel.starts_with("Texte ")) continue;
    // In "Texte 10,20 Bon jour" the search starts at 6, just after the first word, and finds the
    // space at 11. The text is taken from 12, and its own spaces are kept.
    textes.push_back(appel.substr(appel.find(' ', 6) + 1));
  }
  return textes;
}

}  // namespace calvane::essai
