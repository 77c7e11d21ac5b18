/*
 * Prints graphs block by block: the sources are filled when printing is initialised, the page is
 * cut into a regular grid, and ImprimerBloc draws the current graph in one cell. The steps share
 * the block's reference line and the canvas font: a header or title is written on rows counted
 * from that line, then moves it down so that what follows starts below.
 * TImprimableGrapheRepartition adds a title above the graph through the AvantDessinerGraphe hook.
 */
#include "printing/rapports/ImprimableGraphe.h"

#include "foundation/erreurs/ExceptionsStandard.h"
#include "printing/moteur/ImpressionDessin.h"

namespace calvane {

namespace {

// White beyond the block, so that a graph's antialiased edge never shows past it.
constexpr int32_t KDebordFond = 10;

}  // namespace

TImprimableGraphe::TImprimableGraphe(TRapport& ARapport, std::unique_ptr<TSourcesGraphes> ASources)
    : TImprimable(ARapport), FSourcesGraphes(std::move(ASources)) {
  SetOptions(CreerOptionsGraphe());
}

TImprimableGraphe::~TImprimableGraphe() {
  FSourcesGraphes->Vider();
}

std::unique_ptr<TOptionsImprimableGraphe> TImprimableGraphe::CreerOptionsGraphe() const {
  return std::make_unique<TOptionsImprimableGraphe>();
}

TOptionsImprimableGraphe& TImprimableGraphe::OptionsGraphe() const {
  auto* options = dynamic_cast<TOptionsImprimableGraphe*>(&Options());
  if (options == nullptr) throw EInvalidCast("Options d'un imprimable de graphes attendues");
  return *options;
}

void TImprimableGraphe::InitialiserImpression() {
  FSourcesGraphes->InitialiserParcours();
  const int32_t nombre = FSourcesGraphes->RemplirSourcesGraphes(OptionsGraphe());
  FNbGraphesSurPageCourante = OptionsGraphe().FNbGraphesMaxParPage;
  FRapport->InitProgression(nombre);
}

void TImprimableGraphe::LibererDonnees() {
  FSourcesGraphes->Vider();
  TImprimable::LibererDonnees();
}

void TImprimableGraphe::CalculerTailleBloc(bool /*APageVierge*/, bool /*AModeRenvois*/,
                                           TSize& ATailleBloc,
                                           TypePositionnementBloc& APositionnementBloc) {
  APositionnementBloc = impActionForcerUtilisationTotalBloc;
  // This cx and cy are a grid of blocks, not pixels: an answer of 2 by 3 has the page cut 2 by 3,
  // and the gutters are passed along so that the block size can account for them.
  const TSize grille = FRapport->RepartiteurBloc().RepartirBlocs(FNbGraphesSurPageCourante,
                                                                 FRapport->Options().FOrientation);
  ATailleBloc =
      FRapport->DecoupageRegulierDeLaPage(grille.cx, grille.cy, &FOptions->FGouttieresBlocs);
}

bool TImprimableGraphe::ImprimerBloc(TBlocImpression& ABloc, bool /*APageVierge*/) {
  ABloc.InitPositions();
  TCanvas& canvas = ABloc.Canvas();
  // A copy is widened, so ABloc.FRect keeps its bounds: a right edge at 500 is painted up to 510.
  // The fill comes before any other drawing, which it would otherwise cover.
  TRect fond = ABloc.FRect;
  fond.Right += KDebordFond;
  fond.Bottom += KDebordFond;
  TDessinImp::PeindreRect(canvas, fond, clWhite);
  if (FRapport->Options().FDebugTrace) TTraceDebug::TraceZone(canvas, ABloc.FRect, clRed, "bloc");
  canvas.Font.Nom = FOptions->FPolice.FNom;
  canvas.Font.Hauteur = -FOptions->FPolice.TailleSouhaiteeEnPixels();
  canvas.Font.Couleur = clBlack;
  canvas.Font.Style = 0;
  AjusterHauteurCellule(ABloc, 1);
  AvantDessinerGraphe(ABloc);
  // Asked for after AvantDessinerGraphe, when the reference line is already below any title, and
  // added before DessinerGraphe so that the graph is drawn with the reserve in place. Zero or a
  // negative height leaves FReserve alone.
  const int32_t reserve = GetHauteurReserve(ABloc);
  if (reserve > 0) ABloc.FReserve += reserve;
  DessinerGraphe(ABloc);
  ApresDessinerGraphe(ABloc);
  FSourcesGraphes->AjouterPageDeGrapheCourant(FRapport->NumeroDernierePage());
  FRapport->Progresser(1);
  return true;
}

void TImprimableGraphe::ImprimerEntete(TBlocImpression& ABloc, TPoint& AOriginePage,
                                       TSize& ATaillePage) {
  const std::vector<std::string> lignes = GetLignesEntete();
  if (lignes.empty()) return;
  TCanvas& canvas = ABloc.Canvas();
  const TPolice police = canvas.Font;
  ABloc.SetHauteurCellule(GetTaillePoliceEntete() + FOptions->FMargesTexte.HautEnPixels() +
                          FOptions->FMargesTexte.BasEnPixels());
  canvas.Font.Nom = GetNomPoliceEntete();
  canvas.Font.Hauteur = -GetTaillePoliceEntete();
  canvas.Font.Style = fsBold;
  canvas.Font.Couleur = clBlack;
  // Each line gets its own row, counted from a reference line that stays put during the loop:
  // three lines use rows FNumLigneRef to FNumLigneRef + 2. Only afterwards does the reference move
  // past them all.
  for (size_t ligne = 0; ligne < lignes.size(); ++ligne)
    TDessinImp::EcrireTexte(canvas,
                            ABloc.GetLignes(ABloc.FNumLigneRef + static_cast<int32_t>(ligne), 1),
                            lignes[ligne], taCenter, KAlignCentre, true, ".");
  canvas.Font = police;
  ABloc.AvancerLigneRef(static_cast<int32_t>(lignes.size()), false);
  // The margin below the header is made as one empty row: the cell height becomes the margin, then
  // the reference line advances by one.
  ABloc.SetHauteurCellule(FOptions->FRenduTitre.FMargeTitre.VerticalEnPixels());
  ABloc.AvancerLigneRef(1, false);
  // The origin goes down by as much as the height shrinks, so the bottom edge stays put: with
  // FPosLigneRef at 120, Y goes from 100 to 220 and cy from 1000 to 880, both ending at 1100.
  AOriginePage.Y += ABloc.FPosLigneRef;
  ATaillePage.cy -= ABloc.FPosLigneRef;
}

int32_t TImprimableGraphe::GetTaillePoliceEntete() const {
  return FRapport->Options().FPoliceEntete.TailleSouhaiteeEnPixels();
}

std::string TImprimableGraphe::GetNomPoliceEntete() const {
  return FRapport->Options().FPoliceEntete.FNom;
}

void TImprimableGraphe::PropagerPolice() {
  const TPoliceImpression& principale = FOptions->FPolice;
  // A main font of size 10 gives a title of 13, and comments, page header and footer of 10. Only
  // the wanted size and the name are copied; header and footer fonts belong to the report's
  // options, so the change reaches beyond this printable.
  FOptions->FRenduTitre.FPolice.FTailleSouhaitee = principale.FTailleSouhaitee + 3;
  FOptions->FRenduTitre.FPolice.FNom = principale.FNom;
  for (TPoliceImpression* police :
       {&FOptions->FPoliceCommentaire, &FRapport->Options().FPoliceEntete,
        &FRapport->Options().FPolicePied}) {
    police->FTailleSouhaitee = principale.FTailleSouhaitee;
    police->FNom = principale.FNom;
  }
}

void TImprimableGrapheRepartition::AvantDessinerGraphe(TBlocImpression& ABloc) {
  const auto* graphe =
      dynamic_cast<const TGrapheRepartition*>(FSourcesGraphes->GetObjetGrapheCourant());
  // Returning here leaves the reference line where it was, so a graph without a title, or of
  // another type, keeps the title's room for itself.
  if (!OptionsGraphe().FAvecTitre || graphe == nullptr || graphe->FTitre.empty()) return;
  const TRenduTitre& rendu = FOptions->FRenduTitre;
  TCanvas& canvas = ABloc.Canvas();
  const TPolice police = canvas.Font;
  ABloc.SetHauteurCellule(rendu.FPolice.TailleSouhaiteeEnPixels() +
                          FOptions->FMargesTexte.HautEnPixels() +
                          FOptions->FMargesTexte.BasEnPixels());
  canvas.Font.Hauteur = -rendu.FPolice.TailleSouhaiteeEnPixels();
  canvas.Font.Style = rendu.FStylePolice;
  canvas.Font.Couleur = clBlack;
  const TRect rect = GetRectTitreGraphe(ABloc);
  if (FRapport->Options().FDebugTrace) TTraceDebug::TraceZone(canvas, rect, clLime, "titre graphe");
  TDessinImp::EcrireTexteAjuste(canvas, rect, graphe->FTitre, rendu.FPolice.TailleMinEnPixels(),
                                rendu.FAlignement, KAlignCentre, true, ".");
  // DessinerGraphe runs next on the same canvas, so it must find the font that ImprimerBloc set,
  // not the title's.
  canvas.Font = police;
  ABloc.AvancerLigneRef(1, false);
  ABloc.SetHauteurCellule(rendu.FMargeTitre.VerticalEnPixels());
  ABloc.AvancerLigneRef(1, false);
}

TRect TImprimableGrapheRepartition::GetRectTitreGraphe(const TBlocImpression& ABloc) const {
  return ABloc.GetLignes(ABloc.FNumLigneRef, 1);
}

}  // namespace calvane
