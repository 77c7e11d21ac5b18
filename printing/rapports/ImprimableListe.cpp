/*
 * Prints lists block by block through hooks that subclasses fill in. The page loop sizes a block
 * with CalculerTailleBloc, then ImprimerBloc checks that title, one row, footer and reserve fit
 * before it draws them in that order. ImprimerEntete runs on the page's header area and takes the
 * height it used away from the page. The parts share the current list of FSourcesListes, whose
 * recorded page numbers serve DebuteDocument, and the block's reference line, which each drawing
 * step moves down. The remaining methods are text, image and envelope helpers that work on a bare
 * canvas or rectangle.
 */
#include "printing/rapports/ImprimableListe.h"

#include <algorithm>
#include <cmath>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "printing/moteur/FormatteurContenu.h"
#include "printing/moteur/ImpressionDessin.h"
#include "printing/moteur/ImpressionExceptions.h"

namespace calvane {

namespace {

// Puts the canvas font back on every exit.
class TGardePolice {
 public:
  // The font is copied by value, so later changes to the canvas font leave the saved one intact.
  explicit TGardePolice(TCanvas& ACanvas) : FCanvas(ACanvas), FPolice(ACanvas.Font) {}
  ~TGardePolice() { FCanvas.Font = FPolice; }
  TGardePolice(const TGardePolice&) = delete;
  TGardePolice& operator=(const TGardePolice&) = delete;

 private:
  TCanvas& FCanvas;
  TPolice FPolice;
};

// Both colours serve the debug traces only.
constexpr TColor KViolet = 0x800080;
constexpr TColor KSarcelle = 0x808000;

}  // namespace

// Inside a constructor a virtual call stops at this class, so a subclass's own CreerOptionsListe
// would not be reached from here; the qualified name makes that plain.
TImprimableListe::TImprimableListe(TRapport& ARapport, bool AInitOptions) : TImprimable(ARapport) {
  if (AInitOptions) SetOptions(TImprimableListe::CreerOptionsListe());
}

TImprimableListe::~TImprimableListe() {
  FSourcesListes.Vider();
}

std::unique_ptr<TOptionsImprimableListe> TImprimableListe::CreerOptionsListe() const {
  return std::make_unique<TOptionsImprimableListe>();
}

// The cast also yields null when no options are set, so that case throws as well. Methods that go
// through here need list options, not just any options.
TOptionsImprimableListe& TImprimableListe::OptionsListe() const {
  auto* options = dynamic_cast<TOptionsImprimableListe*>(FOptions.get());
  if (options == nullptr) throw EInvalidCast("Les options ne sont pas celles d'une liste");
  return *options;
}

// Without a target the answer is colour.
bool TImprimableListe::EstNoirEtBlanc() const {
  const TCibleRapport* cible = FRapport->CibleRapport();
  return cible != nullptr && cible->EstNoirEtBlanc();
}

void TImprimableListe::InitialiserImpression() {
  FSourcesListes.InitialiserParcours();
}

void TImprimableListe::LibererDonnees() {
  FSourcesListes.Vider();
  TImprimable::LibererDonnees();
}

// Columns belong to the list, not to the block, and this runs for every block. Emptying them first
// keeps a list that spans several blocks from piling up columns when an override adds its own.
void TImprimableListe::InitialiserColonnes(TBlocImpression&) {
  if (TListe* liste = GetListeCourante()) liste->Colonnes().SupprimerColonnes();
}

// Zero when no row is left, so LigneCouranteDeborde then only asks whether the reference line is
// still above the reserve.
int32_t TImprimableListe::HauteurLigneCourante(TBlocImpression&) {
  const TListe* liste = GetListeCourante();
  if (liste == nullptr || liste->EstEpuise()) return 0;
  return OptionsListe().HauteurLigneStd(0);
}

// The reserve is held back from the bottom and FPosLigneRef counts from the top of the block. With
// a block from 100 to 1000, a reserve of 50 and a position of 800, a height of 50 still fits (950
// >= 950) and 51 does not.
bool TImprimableListe::PlaceDisponible(const TBlocImpression& ABloc, int32_t AHauteur) const {
  return ABloc.FRect.Bottom - ABloc.FReserve >= AHauteur + ABloc.FRect.Top + ABloc.FPosLigneRef;
}

// Starts from the whole page less the gutters, then lends only what is left under the last block.
// ATailleBloc stays untouched when the block is ignored.
void TImprimableListe::CalculerTailleBloc(bool APageVierge, bool, TSize& ATailleBloc,
                                          TypePositionnementBloc& APositionnementBloc) {
  const TListe* liste = GetListeCourante();
  if (liste == nullptr || liste->EstEpuise()) {
    APositionnementBloc = impIgnorerBloc;
    return;
  }
  APositionnementBloc = liste->FPositionnementBloc;
  // A blank page already fulfils a forced page break, so that bit is removed while the list's
  // other flags stay.
  if (APageVierge) APositionnementBloc &= static_cast<uint8_t>(~impActionSautPageForcer);
  ATailleBloc = FRapport->DecoupageRegulierDeLaPage(1, 1, &FOptions->FGouttieresBlocs);
  if (APageVierge || (APositionnementBloc & impActionForcerUtilisationTotalBloc) != 0) return;
  const int32_t utilise = FOptions->FGouttieresBlocs.VerticalEnPixels() +
                          (FRapport->PosLigneLibreY() - FRapport->OriginePage().Y);
  // When nothing is left, or the used height is not positive, the size stays that of a full block,
  // and the flag replaces whatever positioning the list asked for.
  if (utilise > 0 && utilise < ATailleBloc.cy)
    ATailleBloc.cy -= utilise;
  else
    APositionnementBloc = impActionForcerUtilisationTotalBloc;
}

// Gives the block the list's columns before any drawing; ImprimerBloc does the same again for
// itself, so neither depends on the other having run.
int32_t TImprimableListe::PreparerBloc(TBlocImpression& ABloc) {
  ABloc.InitPositions();
  if (TListe* liste = GetListeCourante()) {
    ABloc.SetColonnes(&liste->Colonnes());
    InitialiserColonnes(ABloc);
  }
  return 0;
}

// Returns false when there is no row to print or ImprimerListe printed none. True means the block
// is used up, which includes a block left empty for lack of room and one cut short by a failing
// row.
bool TImprimableListe::ImprimerBloc(TBlocImpression& ABloc, bool APageVierge) {
  // Declared first, so the font comes back on the early returns and when an exception leaves the
  // method.
  const TGardePolice garde(ABloc.Canvas());
  if (GetListeCourante() == nullptr || GetListeCourante()->EstEpuise()) return false;
  const bool trace = FRapport->Options().FDebugTrace;
  ABloc.InitPositions();
  // Over the gutters too, so that nothing of an earlier drawing shows between blocks.
  TDessinImp::PeindreRect(ABloc.Canvas(), ABloc.FRect, clWhite, 10);
  if (trace) TTraceDebug::EncadrerZoneDebug(ABloc.Canvas(), ABloc.FRect, clRed);
  AffecterPoliceParDefaut(ABloc);
  AjusterHauteurCellule(ABloc, 1);
  TListe& liste = *GetListeCourante();
  ABloc.SetColonnes(&liste.Colonnes());
  InitialiserColonnes(ABloc);
  // Only the steps from here on are covered by the recovery below; an exception from the column
  // setup above goes straight to the caller.
  try {
    // Must be set before the fitting test, because PlaceDisponible subtracts it from the bottom of
    // the block.
    ABloc.FReserve = GetTailleReserveSousListe(ABloc, APageVierge);
    // The least worth starting: a title of 60, one row of 40 and a footer of 30 need 130 pixels.
    // Counting a row keeps a title from standing alone at the foot of a page.
    const int32_t hauteur = HauteurTitreListe(ABloc, APageVierge) + HauteurLigneCourante(ABloc) +
                            HauteurPiedDeListe(ABloc, APageVierge);
    if (!PlaceDisponible(ABloc, hauteur)) {
      // A blank page offers the most room there is, so moving on to another page could not help
      // and the run has to stop.
      if (APageVierge)
        throw EExceptionImpressionImpossibleEspace("Reduisez la police ou les marges");
      if (trace) TTraceDebug::TraceZone(ABloc.Canvas(), ABloc.FRect, KViolet, "debug bloc ignoré");
      // The whole block is taken, or the page would lend the same room again for ever.
      ABloc.FPosLigneRef = ABloc.FTaille.cy;
      // The list has not advanced, so the same row is still current for the next block, and no
      // page number is recorded for this one.
      return true;
    }
    ImprimerTitreListe(ABloc, APageVierge);
    // Only this result counts for the return value and the page number; what the title, footer and
    // reserve hooks return is not used.
    const bool imprime = ImprimerListe(ABloc, APageVierge);
    if (trace) {
      const int32_t y = ABloc.PremierPixelYLibre();
      TTraceDebug::TraceTrait(ABloc.Canvas(), ABloc.FRect.Left, y, ABloc.FRect.Right, y, KSarcelle,
                              "Fin de liste", false);
    }
    ImprimerPiedDeListe(ABloc, APageVierge);
    // The footer follows the last row, while the reserve sits at a fixed place at the bottom,
    // hence the jump before drawing it.
    if (ABloc.FReserve > 0) {
      ABloc.AvancerALaReserve();
      if (trace) TTraceDebug::TraceZone(ABloc.Canvas(), ABloc.GetLignes(0, 1), KViolet, "Reserve");
      ImprimerReserveSousListe(ABloc);
    }
    // Recorded only when rows were printed, so a page that got just a title or footer is not
    // counted as one of the list's pages. DebuteDocument relies on these numbers.
    if (imprime) FSourcesListes.AjouterNumeroPageDansListeCourante(FRapport->NumeroDernierePage());
    FRapport->Progresser(1);
    return imprime;
  } catch (const EExceptionImpressionImpossibleEspace&) {
    // Lack of space goes on to the caller; the handler below would instead drop a row and carry on
    // with the same impossible layout.
    throw;
  } catch (const EExceptionImpressionErreur&) {
    // The failing row is lost, the run goes on.
    if (TListe* courante = GetListeCourante()) {
      // An exhausted list has no row to skip, so the list itself is marked to be ignored.
      // Otherwise stepping past the row keeps the next block from failing on it again.
      if (courante->EstEpuise())
        courante->FIgnorerListe = true;
      else
        courante->Avancer();
    }
    return true;
  }
}

// Changes the canvas font without restoring it; ImprimerEntete holds the guard that does. False
// when there are no free lines, and then the block is left as it was.
bool TImprimableListe::ImprimerEntetes(TBlocImpression& ABloc) {
  if (FEntetes.empty()) return false;
  TCanvas& canvas = ABloc.Canvas();
  ABloc.SetHauteurCellule(OptionsListe().HauteurLigneStd(0));
  canvas.Font.Nom = FOptions->FPolice.FNom;
  // A negative font height asks for the height of the characters themselves, without the internal
  // leading.
  canvas.Font.Hauteur = -FOptions->FPolice.TailleSouhaiteeEnPixels(0);
  canvas.Font.Couleur = clBlack;
  canvas.Font.Style = 0;
  for (size_t rang = 0; rang < FEntetes.size(); ++rang) {
    const TRect ligne = ABloc.GetLignes(static_cast<int32_t>(rang), 1);
    if (FRapport->Options().FDebugTrace) TTraceDebug::EncadrerZoneDebug(canvas, ligne, clRed);
    TDessinImp::EcrireTexte(canvas, ligne, FEntetes[rang], taLeftJustify, KAlignCentre, true, ".");
  }
  // The loop places its lines relative to an unmoved reference line, so the block advances once,
  // by all of them together.
  ABloc.AvancerLigneRef(static_cast<int32_t>(FEntetes.size()), false);
  // The margin is passed over as a cell of its own; the minimum of 1 keeps a zero margin from
  // giving a cell without height.
  ABloc.SetHauteurCellule(std::max(1, FOptions->FMargeCommentaire.VerticalEnPixels()));
  ABloc.AvancerLigneRef(1, false);
  return true;
}

bool TImprimableListe::ImprimerTitrePage(TBlocImpression& ABloc) {
  const TOptionsImprimableListe& options = OptionsListe();
  if (!options.FAvecTitre) return false;
  TCanvas& canvas = ABloc.Canvas();
  const TPoliceImpression& police = options.FRenduTitre.FPolice;
  // One cell holds the text and its margins: a font of 30 with 5 above and 5 below gives 40.
  ABloc.SetHauteurCellule(police.TailleSouhaiteeEnPixels(0) + options.FMargesTexte.HautEnPixels() +
                          options.FMargesTexte.BasEnPixels());
  {
    // The inner scope gives the font back before ApresTitrePage runs, so that hook does not
    // inherit the title style.
    const TGardePolice garde(canvas);
    canvas.Font.Nom = police.FNom;
    canvas.Font.Hauteur = -police.TailleSouhaiteeEnPixels(0);
    canvas.Font.Couleur = clBlack;
    canvas.Font.Style = options.FRenduTitre.FStylePolice;
    const TRect ligne = ABloc.GetLignes(0, 1);
    if (FRapport->Options().FDebugTrace)
      TTraceDebug::TraceZone(canvas, ligne, clGreen, "Debug titre page");
    // A long title is shrunk down to the smallest allowed size before it is cut.
    TDessinImp::EcrireTexteAjuste(canvas, ligne, TexteTitrePage(options.FTitre),
                                  police.TailleMinEnPixels(), options.FRenduTitre.FAlignement,
                                  KAlignCentre, true, ".");
  }
  ABloc.AvancerLigneRef(1, false);
  ApresTitrePage(ABloc);
  return true;
}

void TImprimableListe::ImprimerEntete(TBlocImpression& ABloc, TPoint& AOriginePage,
                                      TSize& ATaillePage) {
  ABloc.FPosLigneRef = 0;
  const TGardePolice garde(ABloc.Canvas());
  bool imprime = ImprimerEntetes(ABloc);
  // The call stands on the left of the || on purpose: the other way round, printed free lines
  // would short-circuit it and the page title would be missing.
  if (AvecTitrePage()) imprime = ImprimerTitrePage(ABloc) || imprime;
  ABloc.SetHauteurCellule(OptionsListe().FRenduTitre.FMargeTitre.VerticalEnPixels());
  if (imprime) {
    if (FRapport->Options().FDebugTrace)
      TTraceDebug::TraceZone(ABloc.Canvas(), ABloc.GetLignes(0, 1), clRed,
                             "Debug marge sous le titre - entete");
    ABloc.AvancerLigneRef(1, false);
  } else {
    // With no header drawn, a step of 0.2 line replaces the full margin.
    ABloc.AvancerLigneRef(0.2);
  }
  // Origin and height change by the same amount, so the bottom of the page stays put. With 120
  // used, an origin of 100 becomes 220 and a height of 3000 becomes 2880; both end at 3100.
  AOriginePage.Y += ABloc.FPosLigneRef;
  ATaillePage.cy -= ABloc.FPosLigneRef;
}

// Compares the first list of the page with that of the page before. The name is filled in even
// when the answer is false, and emptied only when the page has no list.
bool TImprimableListe::DebuteDocument(int32_t ANumeroPage, std::string& ANomDocument) const {
  const TListe* liste = FSourcesListes.PremiereListePageNumero(ANumeroPage);
  if (liste == nullptr) {
    ANomDocument.clear();
    return false;
  }
  ANomDocument = liste->GetNomDocument();
  const TListe* precedente = FSourcesListes.PremiereListePageNumero(ANumeroPage - 1);
  return precedente == nullptr || !precedente->ListeDeDocumentIdentique(*liste);
}

// Only the name matters here, so the answer of DebuteDocument is dropped.
void TImprimableListe::NouveauDocument(int32_t ANumeroPage, std::string& ANomDocument) {
  DebuteDocument(ANumeroPage, ANomDocument);
}

void TImprimableListe::PropagerPolice() {
  TOptionsImprimableListe& options = OptionsListe();
  // A main font of 10 gives a title of 13.
  options.FRenduTitre.FPolice.FTailleSouhaitee = options.FPolice.FTailleSouhaitee + 3;
  options.FRenduTitre.FPolice.FNom = options.FPolice.FNom;
  options.FPoliceCommentaire.FTailleSouhaitee = options.FPolice.FTailleSouhaitee;
  options.FPoliceCommentaire.FNom = options.FPolice.FNom;
  TOptionsRapport& rapport = FRapport->Options();
  rapport.FPoliceEntete.FNom = options.FPolice.FNom;
  rapport.FPolicePied.FTailleSouhaitee = options.FPolice.FTailleSouhaitee;
  rapport.FPolicePied.FNom = options.FPolice.FNom;
  // The target's own converter comes first; without a target, or when it supplies none, a printer
  // converter stands in so that the margins can still be computed.
  std::unique_ptr<TConvertisseurUnitesImp> convertisseur;
  if (TCibleRapport* cible = FRapport->CibleRapport()) convertisseur = cible->CreerConvertisseur();
  if (!convertisseur)
    convertisseur =
        std::make_unique<TConvertisseurUnitesImp>(TypeGenreHandleConvertisseur::ghcImprimante);
  options.AdapterMargesTexte(*convertisseur);
}

void TImprimableListe::DessinerImageSurCanvas(TCanvas& ACanvas, const TRect& ARect, TColor AFond,
                                              const std::vector<uint8_t>* AImage) {
  TDessinImp::DessinerImageSurCanvas(ACanvas, ARect, AImage, false, AFond);
}

// Returns the height from ARect.Top, margins included: three lines with a font of 20, a spacing of
// 4 and margins of 5 above and below give 5 + 72 + 5 = 82. ARect.Bottom is not consulted, so
// callers with limited room can measure first with ASimulation.
int32_t TImprimableListe::EcrireTexteMultiLigne(TCanvas& ACanvas, const TRect& ARect,
                                                std::string_view ASeparateur, int32_t AInterligne,
                                                const TMarges* AMarges, bool ASimulation,
                                                int32_t AAlignHoriz,
                                                std::string_view ATexte) const {
  if (ATexte.empty()) return 0;
  TRect zone = ARect;
  if (AMarges != nullptr) {
    zone.Left += AMarges->GaucheEnPixels();
    zone.Right -= AMarges->DroiteEnPixels();
    zone.Top += AMarges->HautEnPixels();
  }
  std::vector<std::string> lignes;
  const int32_t hauteurLigne = std::abs(ACanvas.Font.Hauteur) + AInterligne;
  int32_t bas = zone.Top;
  // Text that cannot be split into the width goes on a single line, cut to fit, and counts as one
  // line.
  if (TDessinImp::DecomposerTexteAvecRetourChariot(ACanvas, ATexte, lignes, ASeparateur,
                                                   zone.Width())) {
    for (const std::string& ligne : lignes) {
      const TRect rect{zone.Left, bas, zone.Right, bas + hauteurLigne};
      if (!ASimulation)
        TDessinImp::EcrireTexte(ACanvas, rect, ligne, AAlignHoriz, KAlignCentre, false, "");
      bas += hauteurLigne;
    }
  } else {
    const TRect rect{zone.Left, bas, zone.Right, bas + hauteurLigne};
    if (!ASimulation)
      TDessinImp::EcrireTexte(ACanvas, rect, ATexte, AAlignHoriz, KAlignCentre, true, ".");
    bas += hauteurLigne;
  }
  return bas - ARect.Top + (AMarges != nullptr ? AMarges->BasEnPixels() : 0);
}

int32_t TImprimableListe::EcrireTexteAjusteSurPlusieursLignes(TCanvas& ACanvas, const TRect& ARect,
                                                              bool ASimulation,
                                                              bool AReductionVerticale,
                                                              bool AReductionHorizontale,
                                                              std::string_view ATexte) const {
  // Trims blanks and control characters at both ends. The cast to unsigned matters: bytes of
  // accented letters can be negative as char and would be trimmed as blanks.
  std::string_view texte = ATexte;
  while (!texte.empty() && static_cast<uint8_t>(texte.front()) <= ' ') texte.remove_prefix(1);
  while (!texte.empty() && static_cast<uint8_t>(texte.back()) <= ' ') texte.remove_suffix(1);
  // A blank text still counts as one line.
  if (texte.empty()) return 1;
  const TGardePolice garde(ACanvas);
  const TRect zone = RectReduitDesMarges(ARect, AReductionHorizontale, AReductionVerticale);
  const int32_t hauteurDepart = std::max(1, std::abs(ACanvas.Font.Hauteur));
  // Counts lines at the starting font size, since that is the unit of the result. The minimum of 1
  // above avoids a division by zero.
  const int32_t maximum = zone.Height() / hauteurDepart;
  const int32_t plusPetite = ConvertisseurUnites().PicasEnPixelsY(5);
  std::vector<std::string> lignes;
  // Tries ever smaller fonts until the text splits and fits. In a zone 50 high, three lines at 20
  // need 60; at 16 they need 48 and the loop ends. A font that starts under the floor skips the
  // loop and keeps its size.
  while (std::abs(ACanvas.Font.Hauteur) >= plusPetite) {
    lignes.clear();
    const bool decoupe = TDessinImp::DecomposerTexte(ACanvas, texte, lignes, " ", zone.Width());
    const int32_t hauteur = static_cast<int32_t>(lignes.size()) * std::abs(ACanvas.Font.Hauteur);
    if (decoupe && hauteur <= zone.Height()) break;
    // Stops before crossing the floor, so the text is then drawn at the last size tried, even
    // though it does not fit.
    if (std::abs(ACanvas.Font.Hauteur) - 1 < plusPetite) break;
    // One pixel smaller.
    ACanvas.Font.Hauteur += ACanvas.Font.Hauteur < 0 ? 1 : -1;
  }
  if (!ASimulation)
    TDessinImp::EcrireTexteMultiligne(ACanvas, zone, texte, taLeftJustify, KAlignHaut, 0, " ", ".");
  if (lignes.empty()) return 1;
  // Three lines shrunk into a zone of 50 that held two at the starting size of 20 count as 2, the
  // room they really take.
  return std::min(static_cast<int32_t>(lignes.size()), maximum);
}

void TImprimableListe::EcrireTexteAvecIconeAvant(TCanvas& ACanvas, const TRect& ARect,
                                                 std::string_view ATexteCoupure, bool ACouper,
                                                 int32_t AAlignVert, int32_t AAlignHoriz,
                                                 const std::vector<uint8_t>* AImage,
                                                 std::string_view ATexte) const {
  // The icon gets a square as wide as the row is high, and the text starts after that whole
  // square. In a cell narrower than it is high no width remains, and the text is not drawn.
  const TRect carre{ARect.Left, ARect.Top, ARect.Left + ARect.Height(), ARect.Bottom};
  DessinerImageSurCanvas(ACanvas, TDessinImp::ReductionCarre(carre, 0.875), clNone, AImage);
  TRect reste = ARect;
  reste.Left = carre.Right;
  reste = RectReduitDesMarges(reste, true, true);
  if (reste.Width() > 0 && reste.Height() > 0)
    TDessinImp::EcrireTexte(ACanvas, reste, ATexte, AAlignHoriz, AAlignVert, ACouper,
                            ATexteCoupure);
}

TRect TImprimableListe::EcrireTexteAvecSuite(TCanvas& ACanvas, const TRect& ARect,
                                             std::string_view ATexteCoupure, bool ACouper,
                                             std::string_view ATexte) {
  TRect suite = ARect;
  // An empty rectangle comes back unchanged, so calls can be chained after the room has run out.
  if (ARect.Width() <= 0 || ARect.Height() <= 0) return suite;
  TDessinImp::EcrireTexte(ACanvas, ARect, ATexte, taLeftJustify, KAlignCentre, ACouper,
                          ATexteCoupure);
  const std::string ecrit =
      ACouper ? TDessinImp::TexteCoupe(ACanvas, ATexte, ARect.Width(), ATexteCoupure)
              : std::string(ATexte);
  // Measures the text as cut, not as given. In a rectangle from 100 to 300, a text 80 wide leaves
  // 180 to 300; the minimum keeps the left edge from passing the right one.
  suite.Left = std::min(ARect.Right, ARect.Left + ACanvas.TextExtent(ecrit).cx);
  return suite;
}

// The window is 10 cm wide and 4.5 cm high.
TRect TImprimableListe::RectangleAdresseFormatEnveloppe() {
  const TConvertisseurUnitesImp& convertisseur = ConvertisseurUnites();
  return {convertisseur.CentimetresEnPixelsX(9), convertisseur.CentimetresEnPixelsY(3.5),
          convertisseur.CentimetresEnPixelsX(19), convertisseur.CentimetresEnPixelsY(8)};
}

void TImprimableListe::ImprimerAdresseFormatEnveloppe(TBlocImpression& ABloc,
                                                      const TypeInfosCoursImp& AAdresse,
                                                      bool AAvecCadre) {
  const TRect enveloppe = RectangleAdresseFormatEnveloppe();
  // Intersection of window and block. Without overlap its edges cross, which the EstVide tests
  // below turn into no text and no frame.
  const TRect fenetre{std::max(enveloppe.Left, ABloc.FRect.Left),
                      std::max(enveloppe.Top, ABloc.FRect.Top),
                      std::min(enveloppe.Right, ABloc.FRect.Right),
                      std::min(enveloppe.Bottom, ABloc.FRect.Bottom)};
  TCanvas& canvas = ABloc.Canvas();
  const bool trace = Rapport().Options().FDebugTrace;
  if (trace) TTraceDebug::EncadrerZoneDebug(canvas, fenetre, clBlue);
  const TConvertisseurUnitesImp& convertisseur = ConvertisseurUnites();
  const TRect texte{fenetre.Left + convertisseur.CentimetresEnPixelsX(1),
                    fenetre.Top + convertisseur.CentimetresEnPixelsY(1),
                    fenetre.Right - convertisseur.CentimetresEnPixelsX(1),
                    fenetre.Bottom - convertisseur.CentimetresEnPixelsY(1)};
  if (trace) TTraceDebug::TraceZone(canvas, texte, clBlue, "cadre enveloppe interne (texte)");
  // The centimetre taken off each side leaves 8 by 2.5 cm of a full window; a window clipped by
  // the block may leave nothing.
  if (!texte.EstVide() && !AAdresse.empty()) {
    TFormatteurContenu formatteur(canvas, texte, {}, *this);
    formatteur.FAlignementHorizontal = tahGauche;
    formatteur.AppliquerContenu(AAdresse);
  }
  // Drawn even without an address, as it depends on the window alone.
  if (AAvecCadre && !fenetre.EstVide()) TDessinImp::EncadrerRect(canvas, fenetre, impTraitCadre);
}

// Background first and frame last, or the paint would cover the text and the lines. The result is
// the height of the cell, whatever the text needed.
int32_t TImprimableListe::EcrireCelluleTitre(TCanvas& ACanvas, const TRect& ARect, bool AEncadrer,
                                             TColor ACouleur, std::string_view ATexte) const {
  TDessinImp::PeindreRect(ACanvas, ARect, ACouleur);
  TDessinImp::EcrireTexteMultiligne(ACanvas, RectReduitDesMarges(ARect, true, true), ATexte,
                                    taCenter, KAlignCentre, 0, " ", ".");
  if (AEncadrer) TDessinImp::EncadrerRect(ACanvas, ARect, impTraitCadre);
  return ARect.Height();
}

}  // namespace calvane
