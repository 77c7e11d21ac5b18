/*
 * Draws a radar graph of results in a print block. SetGraphes keeps the graphs that have something
 * to show; DessinerGraphe then takes the current one from FSourcesGraphes, sizes the web from the
 * block and feeds a TToileAraignee. That web knows its series by number, in the order they are
 * added: 1 for the axis values, 2 for the class values when the options ask for them. Later
 * strokes cover earlier ones, so the order of the drawing calls matters.
 */
#include "printing/graphes/ImprimableGrapheAraignee.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "printing/moteur/ImpressionDessin.h"

namespace calvane {

namespace {

// The pupil's series and general-average circle.
constexpr TColor KCouleurEleve = clBlack;
constexpr TColor KCouleurClasse = clRed;
constexpr TColor KCouleurToile = clSilver;
constexpr TColor KCouleurDisque = 0xE2E2E2;
// The face colour of buttons.
constexpr TColor KCouleurDisqueInterieur = 0xF0F0F0;

}  // namespace

TImprimableGrapheAraignee::TImprimableGrapheAraignee(TRapport& ARapport,
                                                     std::unique_ptr<TSourcesGraphes> ASources)
    : TImprimableGrapheResultat(ARapport, std::move(ASources)) {
  // Inside a constructor the virtual call resolves to this class's version, even when a derived
  // object is being built.
  SetOptions(CreerOptionsGraphe());
}

std::unique_ptr<TOptionsImprimableGraphe> TImprimableGrapheAraignee::CreerOptionsGraphe() const {
  return std::make_unique<TOptionsGrapheAraignee>();
}

TOptionsGrapheAraignee& TImprimableGrapheAraignee::OptionsAraignee() const {
  auto* options = dynamic_cast<TOptionsGrapheAraignee*>(&Options());
  if (options == nullptr) throw EInvalidCast("Options d'un graphe en araignée attendues");
  return *options;
}

// Only Valeur counts, with both ends of the scale included: on a scale of 20, 0 and 20 qualify, -1
// and 21 do not. An axis that has only a class value does not make the graph worth drawing.
bool TGrapheAraignee::AvecMoyenne() const {
  return std::any_of(FAxes.begin(), FAxes.end(), [this](const TypeAxeAraignee& AAxe) {
    return AAxe.Valeur >= 0 && AAxe.Valeur <= FBareme;
  });
}

void TImprimableGrapheAraignee::SetGraphes(std::vector<std::unique_ptr<TGrapheAraignee>> AGraphes) {
  std::vector<std::unique_ptr<TGrapheResultat>> graphes;
  // With a comparison the list stays empty but is still passed on. Graphs that are not moved are
  // destroyed with AGraphes.
  if (!OptionsResultat().FEstGrapheComparaison)
    for (auto& graphe : AGraphes)
      if (graphe && graphe->AvecMoyenne()) graphes.push_back(std::move(graphe));
  DefinirGraphes(std::move(graphes));
}

std::vector<TypeCercle> TImprimableGrapheAraignee::Cercles(const TGrapheAraignee& AGraphe) const {
  const TOptionsGrapheAraignee& options = OptionsAraignee();
  std::vector<TypeCercle> cercles;
  const auto dansBareme = [&](double AValeur) {
    return AValeur >= 0 && AValeur <= AGraphe.FBareme;
  };
  // The class comes first so that the pupil's circle is drawn over it when both averages are
  // equal.
  if (options.FAvecMoyGeneraleClasse && dansBareme(AGraphe.FMoyenneGeneraleClasse))
    cercles.push_back({false, AGraphe.FMoyenneGeneraleClasse, KCouleurClasse});
  if (options.FAvecMoyGeneraleEleve && dansBareme(AGraphe.FMoyenneGeneraleEleve))
    cercles.push_back({true, AGraphe.FMoyenneGeneraleEleve, KCouleurEleve});
  return cercles;
}

void TImprimableGrapheAraignee::DessinerGraphe(TBlocImpression& ABloc) {
  auto* graphe = dynamic_cast<TGrapheAraignee*>(FSourcesGraphes->GetObjetGrapheCourant());
  if (graphe == nullptr || graphe->FAxes.empty()) return;
  const TOptionsGrapheAraignee& options = OptionsAraignee();
  TCanvas& canvas = ABloc.Canvas();
  const TRect zone = ABloc.FRect;
  const int32_t ligne = std::max(ABloc.FHauteurCellule, 1);
  DessinerTitre(ABloc, graphe->FTitre);
  // A label box is a sixth of the block wide and two lines high. The radius leaves one box on each
  // side, the title line, and two boxes above and below. A block of 1200 by 1000 with lines of 20
  // gives boxes of 200 by 40, a usable area of 800 by 820 and a radius of 400.
  const TSize tailleTexte{std::max(zone.Width() / 6, 1), 2 * ligne};
  const int32_t largeurUtile = zone.Width() - 2 * tailleTexte.cx;
  const int32_t hauteurUtile = zone.Height() - ligne - 4 * tailleTexte.cy;
  const double rayon = std::max(1, std::min(largeurUtile, hauteurUtile) / 2);
  const TPoint origine{zone.Left + zone.Width() / 2,
                       zone.Top + ligne + 2 * tailleTexte.cy + static_cast<int32_t>(rayon)};
  // Lines one screen pixel wide at least, whatever the device's resolution.
  const int32_t epaisseur = canvas.Pen.Epaisseur;
  // The canvas outlives this call, so the width saved above is put back at the end.
  canvas.Pen.Epaisseur = std::max(1, ConvertisseurUnites().PixelsPerInchPrinter().cx /
                                         TConvertisseurUnitesImp::KResolutionEcran);
  TToileAraignee toile(canvas, FOptions->FPolice, FOptions->FMargesTexte, origine, rayon,
                       graphe->FBareme);
  toile.FListeStrRessources = {graphe->FNomRessource};
  // At least 1, as it divides below. A value of 12 on a scale of 20 with a radius of 400 lands at
  // 240; values beyond the scale stop at the edge.
  const double bareme = std::max(graphe->FBareme, 1);
  const auto enRayon = [&](double AValeur) {
    return std::clamp(AValeur, 0.0, bareme) * rayon / bareme;
  };
  // The web's background: a grey disc and, over its inner half, a lighter one.
  toile.DessinerDisqueDeRayon(rayon, KCouleurDisque);
  toile.DessinerDisqueDeRayon(std::trunc(rayon / 2), KCouleurDisqueInterieur);
  // The web: its edge and the quarters of the scale.
  toile.TracerCercleConcentriqueDeRayon(rayon, KCouleurToile, TypeStylePen::psSolid);
  // Three dotted circles only, the fourth quarter being the solid edge just drawn.
  for (int32_t quart = 1; quart < 4; ++quart)
    toile.TracerCercleConcentriqueDeRayon(rayon * quart / 4, KCouleurToile, TypeStylePen::psDot);
  const auto nombre = static_cast<double>(graphe->FAxes.size());
  // True for the first node of a pass only: it is what opens a new series in the web.
  bool premier = true;
  for (size_t axe = 0; axe < graphe->FAxes.size(); ++axe) {
    const TypeAxeAraignee& donnees = graphe->FAxes[axe];
    // The first axis is at pi/2, straight up, and the angle decreases from there: four axes give
    // pi/2, 0, -pi/2 and -pi. The class pass below must use the same formula for its points to
    // fall on the same axes.
    const double angle =
        std::numbers::pi / 2 - 2 * std::numbers::pi * static_cast<double>(axe) / nombre;
    // A missing value becomes a node at the centre, so that the series keeps one node per axis.
    toile.AjouterNoeud(donnees.Valeur >= 0 ? enRayon(donnees.Valeur) : 0, angle, donnees.Libelle,
                       donnees.Couleur, donnees.Couleur, premier);
    premier = false;
  }
  premier = true;
  if (options.FAvecMoyClasse)
    for (size_t axe = 0; axe < graphe->FAxes.size(); ++axe) {
      const TypeAxeAraignee& donnees = graphe->FAxes[axe];
      const double angle =
          std::numbers::pi / 2 - 2 * std::numbers::pi * static_cast<double>(axe) / nombre;
      toile.AjouterNoeud(donnees.ValeurClasse >= 0 ? enRayon(donnees.ValeurClasse) : 0, angle,
                         donnees.Libelle, KCouleurClasse, KCouleurClasse, premier);
      premier = false;
    }
  // The scale under the axes, so that an axis straight up keeps its colour.
  if (options.FAvecBareme) toile.DessinerGraduationsBareme();
  toile.TracerRayonsSerieNumero(1, true);
  for (const TypeCercle& cercle : Cercles(*graphe))
    toile.TracerCercleConcentriqueDeRayon(
        enRayon(cercle.Valeur), cercle.Couleur,
        cercle.EstEleve ? TypeStylePen::psDot : TypeStylePen::psDash);
  // A quarter of one point of the scale, at least 2: radius 400 on a scale of 20 gives 5.
  const double point = std::max(rayon / bareme / 4, 2.0);
  // The second series exists only when the class pass ran. It is drawn before the first so that
  // the first stays on top.
  if (toile.GetNombreSeries() >= 2) {
    toile.RelierPointsSerieNumero(2, KCouleurClasse);
    toile.TracerRayonsSerieNumero(2, false);
    toile.TracerPointsSerieNumero(2, point / 2);
    // The class's values on the inner side of its points.
    toile.EcrireLibellesSerieNumero(2, tailleTexte, tapIn, tapOn, point / 2, tplNoeud, tnlNum);
  }
  toile.RelierPointsSerieNumero(1, KCouleurEleve);
  toile.TracerPointsSerieNumero(1, point);
  toile.EcrireLibellesSerieNumero(1, tailleTexte, tapOut, tapOut, point, tplRayon, tnlTxt);
  toile.EcrireLibellesSerieNumero(1, tailleTexte, tapOut, tapOn, point, tplNoeud, tnlNum);
  TypeLegendeAraignee legende;
  legende.AvecMoyGeneraleEleve = options.FAvecMoyGeneraleEleve;
  legende.AvecMoyGeneraleClasse = options.FAvecMoyGeneraleClasse;
  legende.AvecMoyClasse = options.FAvecMoyClasse;
  legende.GrapheClasse = graphe->FGrapheClasse;
  toile.EcrireLegende(zone, {tailleTexte.cx, ligne}, legende, Cercles(*graphe));
  canvas.Pen.Epaisseur = epaisseur;
}

}  // namespace calvane
