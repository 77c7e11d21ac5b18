/*
 * Converts colours between packed words, HTML text and hue, lightness and saturation, in integers
 * throughout. The divisions mostly add half the divisor first, to round to the nearest value.
 * System colours are replaced by a fixed grey before their bytes are taken apart.
 */
#include "shared/images/Couleurs.h"

#include <algorithm>
#include <cstdio>

namespace calvane {

namespace {
// Light grey, what a system colour is shown as without a system palette.
constexpr TColor kCouleurSysteme = 15790320;

TColor Resoudre(TColor ACouleur) {
  return ACouleur < 0 ? kCouleurSysteme : ACouleur;
}

// One colour channel as a function of hue: it rises over 0 to 40, stays high to 120, falls until
// 160, then stays low. TSLEnRGB calls it three times with hues 80 apart.
int32_t FonctionTeinte(int32_t ABas, int32_t AHaut, int32_t ATeinte) {
  int32_t teinte = ATeinte;
  // Corrects by one turn only, enough for a hue of 0 to 240 shifted by 80 either way.
  if (teinte < 0) teinte += 240;
  if (teinte > 240) teinte -= 240;
  if (teinte < 40) return ABas + ((AHaut - ABas) * teinte + 20) / 40;
  if (teinte < 120) return AHaut;
  if (teinte < 160) return ABas + ((AHaut - ABas) * (160 - teinte) + 20) / 40;
  return ABas;
}
}  // namespace

std::string CouleurEnHtml(TColor ACouleur) {
  const uint32_t c = static_cast<uint32_t>(Resoudre(ACouleur));
  // Exactly "#", six digits and the final zero.
  char texte[8];
  std::snprintf(texte, sizeof texte, "#%02X%02X%02X", c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
  return texte;
}

void RGBEnTSL(int32_t ARouge, int32_t AVert, int32_t ABleu, int32_t& ATeinte, int32_t& ALuminosite,
              int32_t& ASaturation) {
  const int32_t haut = std::max({ARouge, AVert, ABleu}), bas = std::min({ARouge, AVert, ABleu});
  ALuminosite = ((haut + bas) * 240 + 255) / 510;
  // Grey leaves here, since the spread divides below; past this point neither saturation divisor
  // can be zero for channels of 0 to 255.
  if (haut == bas) {
    ASaturation = 0;
    ATeinte = 160;
    return;
  }
  const int32_t ecart = haut - bas;
  ASaturation = ALuminosite <= 120 ? (ecart * 240 + (haut + bas) / 2) / (haut + bas)
                                   : (ecart * 240 + (510 - haut - bas) / 2) / (510 - haut - bas);
  const int32_t ecartRouge = ((haut - ARouge) * 40 + ecart / 2) / ecart;
  const int32_t ecartVert = ((haut - AVert) * 40 + ecart / 2) / ecart;
  const int32_t ecartBleu = ((haut - ABleu) * 40 + ecart / 2) / ecart;
  // Pure red (255, 0, 0) has distances 0, 40 and 40, hence hue 0, with lightness 120 and
  // saturation 240.
  int32_t teinte = ARouge == haut  ? ecartBleu - ecartVert
                   : AVert == haut ? 80 + ecartRouge - ecartBleu
                                   : 160 + ecartVert - ecartRouge;
  if (teinte < 0) teinte += 240;
  if (teinte > 240) teinte -= 240;
  ATeinte = teinte;
}

void TSLEnRGB(int32_t ATeinte, int32_t ALuminosite, int32_t ASaturation, int32_t& ARouge,
              int32_t& AVert, int32_t& ABleu) {
  if (ASaturation == 0) {
    // Truncated, not rounded: lightness 120 gives 127.
    ARouge = AVert = ABleu = ALuminosite * 255 / 240;
    return;
  }
  const int32_t haut = ALuminosite > 120
                           ? ALuminosite + ASaturation - (ALuminosite * ASaturation + 120) / 240
                           : (ALuminosite * (ASaturation + 240) + 120) / 240;
  const int32_t bas = 2 * ALuminosite - haut;
  ARouge = (FonctionTeinte(bas, haut, ATeinte + 80) * 255 + 120) / 240;
  AVert = (FonctionTeinte(bas, haut, ATeinte) * 255 + 120) / 240;
  ABleu = (FonctionTeinte(bas, haut, ATeinte - 80) * 255 + 120) / 240;
}

TColor CouleurTexteSurFond(TColor AFond) {
  const uint32_t c = static_cast<uint32_t>(Resoudre(AFond));
  int32_t h, l, s;
  RGBEnTSL(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF, h, l, s);
  // Pure blue (lightness 120, hue 160) gets white text; pure red, with the same lightness but hue
  // 0, gets black.
  return (l <= 95 || (l < 161 && h > 120)) ? 16777215 : 0;
}

}  // namespace calvane
