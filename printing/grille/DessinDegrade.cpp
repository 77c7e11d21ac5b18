#include "printing/grille/DessinDegrade.h"

#include <cstdlib>

#include "shared/images/Couleurs.h"

namespace calvane {

namespace {

struct TypeTSL {
  int32_t Teinte = 0;
  int32_t Luminosite = 0;
  int32_t Saturation = 0;
};

TypeTSL EnTSL(TColor ACouleur) {
  // System colours have no components of their own: they stand as their light grey.
  const auto couleur = static_cast<uint32_t>(ACouleur < 0 ? 0xF0F0F0 : ACouleur);
  TypeTSL tsl;
  RGBEnTSL(static_cast<int32_t>(couleur & 0xFF), static_cast<int32_t>((couleur >> 8) & 0xFF),
           static_cast<int32_t>((couleur >> 16) & 0xFF), tsl.Teinte, tsl.Luminosite,
           tsl.Saturation);
  return tsl;
}

TColor EnCouleur(int32_t ATeinte, int32_t ALuminosite, int32_t ASaturation) {
  int32_t rouge = 0, vert = 0, bleu = 0;
  TSLEnRGB(ATeinte, ALuminosite, ASaturation, rouge, vert, bleu);
  return static_cast<TColor>(rouge | (vert << 8) | (bleu << 16));
}

}  // namespace

void DessinerDegrade(TCanvas& ACanvas, const TRect& ARect, TColor APremiere, TColor ASeconde) {
  const int32_t lignes = ARect.Height();
  if (lignes <= 0 || APremiere == ASeconde) return;
  const TypeTSL premiere = EnTSL(APremiere);
  const TypeTSL seconde = EnTSL(ASeconde);
  const TypeTSL& sombre = seconde.Luminosite < premiere.Luminosite ? seconde : premiere;
  const int32_t sens = seconde.Luminosite >= premiere.Luminosite ? 1 : -1;
  // Both ends are drawn: one lightness more than the steps between them.
  const int32_t valeurs = std::abs(seconde.Luminosite - premiere.Luminosite) + 1;
  const TBrush pinceau = ACanvas.Brush;
  ACanvas.Brush.Style = TypeStyleBrush::bsSolid;
  int32_t haut = ARect.Top;
  int32_t rang = 0;
  for (int32_t ligne = 1; ligne <= lignes; ++ligne) {
    // Row i takes lightness number i * values / rows: bands of rows div values rows, the
    // remainder spread over them, or, with more values than rows, a lightness a row.
    const int32_t suivant = ligne < lignes ? ligne * valeurs / lignes : -1;
    if (suivant == rang) continue;
    ACanvas.Brush.Couleur =
        EnCouleur(sombre.Teinte, premiere.Luminosite + sens * rang, sombre.Saturation);
    const int32_t bas = ARect.Top + ligne;
    ACanvas.FillRect({ARect.Left, haut, ARect.Right, bas});
    haut = bas;
    rang = suivant;
  }
  ACanvas.Brush = pinceau;
}

void DessinerImageEtiree(TCanvas& ACanvas, const TRect& ARect, const std::vector<uint8_t>& AJpeg) {
  if (AJpeg.empty() || ARect.EstVide()) return;
  ACanvas.DessinerJpeg(AJpeg, ARect);
}

}  // namespace calvane
