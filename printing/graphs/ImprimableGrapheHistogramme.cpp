#include "printing/graphs/ImprimableGrapheHistogramme.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "printing/engine/ImpressionDessin.h"

namespace calvane {

namespace {

constexpr const char* KPasDeNote = "Pas de note";

}  // namespace

bool TGrapheHistogramme::AvecMoyenne() const {
  for (const TypeGroupeHistogramme& groupe : FGroupes)
    for (const TypeBarreHistogramme& barre : groupe.Barres)
      if (barre.Valeur >= 0 && barre.Valeur <= FBareme) return true;
  return false;
}

void TImprimableGrapheHistogramme::SetGraphes(
    std::vector<std::unique_ptr<TGrapheHistogramme>> AGraphes) {
  std::vector<std::unique_ptr<TGrapheResultat>> graphes;
  for (auto& graphe : AGraphes)
    if (graphe && graphe->AvecMoyenne()) graphes.push_back(std::move(graphe));
  DefinirGraphes(std::move(graphes));
}

int32_t TImprimableGrapheHistogramme::HauteurBarre(double AValeur, int32_t ABareme,
                                                   int32_t AHauteur) {
  if (AValeur < 0 || ABareme <= 0) return 0;
  return static_cast<int32_t>(
      std::lround(std::min(AValeur, static_cast<double>(ABareme)) * AHauteur / ABareme));
}

std::string TImprimableGrapheHistogramme::TexteValeur(double AValeur) {
  if (AValeur < 0) return KPasDeNote;
  if (AValeur == 0) return {};
  char texte[32];
  std::snprintf(texte, sizeof texte, "%.2f", AValeur);
  return texte;
}

void TImprimableGrapheHistogramme::DessinerGraphe(TBlocImpression& ABloc) {
  auto* graphe = dynamic_cast<TGrapheHistogramme*>(FSourcesGraphes->GetObjetGrapheCourant());
  if (graphe == nullptr || graphe->FGroupes.empty()) return;
  const TOptionsImprimableGrapheResultat& options = OptionsResultat();
  TCanvas& canvas = ABloc.Canvas();
  const TRect zone = ABloc.FRect;
  const int32_t ligne = std::max(ABloc.FHauteurCellule, 1);
  DessinerTitre(ABloc, graphe->FTitre);
  const int32_t epaisseur = canvas.Pen.Epaisseur;
  canvas.Pen.Epaisseur = std::max(1, ConvertisseurUnites().PixelsPerInchPrinter().cx /
                                         TConvertisseurUnitesImp::KResolutionEcran);
  // The plot: the scale's column at the left, a row for the values above, two for the labels.
  const int32_t largeurBareme = canvas.TextExtent("20.00").cx + ligne;
  const TRect trace{zone.Left + largeurBareme, zone.Top + 2 * ligne, zone.Right - ligne,
                    zone.Bottom - 3 * ligne};
  const int32_t hauteur = std::max(trace.Height(), 1);
  const int32_t bareme = std::max(graphe->FBareme, 0);
  TDessinImp::TracerTrait(canvas, trace.Left, trace.Top, trace.Left, trace.Bottom);
  TDessinImp::TracerTrait(canvas, trace.Left, trace.Bottom, trace.Right, trace.Bottom);
  if (bareme > 0) {
    // Graduations every point, labelled every second one (every one on a short scale).
    const int32_t pasLibelle = bareme > 10 ? 2 : 1;
    for (int32_t point = 0; point <= bareme; ++point) {
      const int32_t y = trace.Bottom - HauteurBarre(point, bareme, hauteur);
      TDessinImp::TracerTrait(canvas, trace.Left - ligne / 4, y, trace.Left, y);
      if (point % pasLibelle == 0)
        TDessinImp::EcrireTexte(canvas,
                                {zone.Left, y - ligne / 2, trace.Left - ligne / 3, y + ligne / 2},
                                std::to_string(point), taRightJustify, KAlignCentre, false, "");
    }
  }
  size_t barres = 0;
  for (const TypeGroupeHistogramme& groupe : graphe->FGroupes) barres += groupe.Barres.size();
  // One empty slot between groups.
  const size_t emplacements = barres + graphe->FGroupes.size();
  const int32_t largeurBarre =
      std::max(1, trace.Width() / static_cast<int32_t>(std::max<size_t>(emplacements, 1)));
  int32_t x = trace.Left + largeurBarre / 2;
  for (const TypeGroupeHistogramme& groupe : graphe->FGroupes) {
    const int32_t debutGroupe = x;
    for (const TypeBarreHistogramme& barre : groupe.Barres) {
      const int32_t haut = trace.Bottom - HauteurBarre(barre.Valeur, bareme, hauteur);
      const TRect rect{x, haut, x + largeurBarre, trace.Bottom};
      const bool sansNote = barre.Valeur < 0;
      if (!sansNote && rect.Height() > 0) {
        TDessinImp::PeindreRect(canvas, rect, groupe.Couleur);
        TDessinImp::EncadrerRect(canvas, rect, impTraitCadre);
      }
      if (options.FAvecValeurs || sansNote)
        TDessinImp::EcrireTexteAjuste(
            canvas, {x, haut - ligne, x + largeurBarre, haut}, TexteValeur(barre.Valeur),
            ConvertisseurUnites().PicasEnPixelsY(4), taCenter, KAlignBas, true, ".");
      if (options.FAvecLibelles)
        TDessinImp::EcrireTexteAjuste(
            canvas, {x, trace.Bottom, x + largeurBarre, trace.Bottom + ligne}, barre.Libelle,
            ConvertisseurUnites().PicasEnPixelsY(4), taCenter, KAlignHaut, true, ".");
      x += largeurBarre;
    }
    canvas.Font.Style = fsBold;
    TDessinImp::EcrireTexteAjuste(
        canvas,
        {debutGroupe, trace.Bottom + ligne, std::max(x, debutGroupe + 1), trace.Bottom + 2 * ligne},
        groupe.Libelle, ConvertisseurUnites().PicasEnPixelsY(4), taCenter, KAlignHaut, true, ".");
    canvas.Font.Style = 0;
    x += largeurBarre;
  }
  canvas.Pen.Epaisseur = epaisseur;
}

}  // namespace calvane
