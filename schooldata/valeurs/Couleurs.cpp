/*
 * Converts colours between the packed TColor, HTML text and hue, luminosity and saturation on
 * scales of 240, in integer arithmetic. The HTML and contrast functions first replace a negative
 * colour by light grey. CouleurTexteContrastee decides from the result of RGBEnTSL, and TSLEnRGB
 * goes the other way through FonctionTeinte.
 */
#include "schooldata/valeurs/Couleurs.h"

#include <algorithm>
#include <cstdio>

namespace calvane {

namespace {
// Light grey, what a system colour is shown as without a system palette.
constexpr TColor kCouleurSysteme = 15790320;

TColor Resoudre(TColor ACouleur) {
  return ACouleur < 0 ? kCouleurSysteme : ACouleur;
}

int32_t FonctionTeinte(int32_t m1, int32_t m2, int32_t h) {
  // TSLEnRGB passes the hue plus or minus 80, which may leave the circle; one turn brings it back,
  // so 320 becomes 80.
  if (h < 0) h += 240;
  if (h > 240) h -= 240;
  if (h < 40) return m1 + ((m2 - m1) * h + 20) / 40;
  if (h < 120) return m2;
  if (h < 160) return m1 + ((m2 - m1) * (160 - h) + 20) / 40;
  return m1;
}
}  // namespace

std::string CouleurEnHtml(TColor ACouleur) {
  const uint32_t c = static_cast<uint32_t>(Resoudre(ACouleur));
  char texte[8];
  // Red is the low byte, so 255 gives #FF0000; the eight chars hold seven signs and the final
  // zero.
  std::snprintf(texte, sizeof texte, "#%02X%02X%02X", c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
  return texte;
}

void RGBEnTSL(int32_t R, int32_t G, int32_t B, int32_t& ATeinte, int32_t& ALuminosite,
              int32_t& ASaturation) {
  const int32_t M = std::max({R, G, B}), m = std::min({R, G, B});
  ALuminosite = ((M + m) * 240 + 255) / 510;
  if (M == m) {
    // A grey has no hue: 160 is a convention that TSLEnRGB ignores at saturation 0. Returning here
    // also avoids dividing by M - m, which is 0.
    ASaturation = 0;
    ATeinte = 160;
    return;
  }
  ASaturation = ALuminosite <= 120 ? ((M - m) * 240 + (M + m) / 2) / (M + m)
                                   : ((M - m) * 240 + (510 - M - m) / 2) / (510 - M - m);
  const int32_t Rd = ((M - R) * 40 + (M - m) / 2) / (M - m);
  const int32_t Gd = ((M - G) * 40 + (M - m) / 2) / (M - m);
  const int32_t Bd = ((M - B) * 40 + (M - m) / 2) / (M - m);
  int32_t h = R == M ? Bd - Gd : G == M ? 80 + Rd - Bd : 160 + Gd - Rd;
  if (h < 0) h += 240;
  if (h > 240) h -= 240;
  ATeinte = h;
}

void TSLEnRGB(int32_t H, int32_t L, int32_t S, int32_t& ARouge, int32_t& AVert, int32_t& ABleu) {
  if (S == 0) {
    ARouge = AVert = ABleu = L * 255 / 240;
    return;
  }
  const int32_t m2 = L > 120 ? L + S - (L * S + 120) / 240 : (L * (S + 240) + 120) / 240;
  const int32_t m1 = 2 * L - m2;
  ARouge = (FonctionTeinte(m1, m2, H + 80) * 255 + 120) / 240;
  AVert = (FonctionTeinte(m1, m2, H) * 255 + 120) / 240;
  ABleu = (FonctionTeinte(m1, m2, H - 80) * 255 + 120) / 240;
}

TColor CouleurTexteContrastee(TColor AFond) {
  const uint32_t c = static_cast<uint32_t>(Resoudre(AFond));
  int32_t h, l, s;
  RGBEnTSL(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF, h, l, s);
  // Blue (hue 160, luminosity 120) gets white text, yellow (hue 40, luminosity 120) gets black.
  return (l <= 95 || (l < 161 && h > 120)) ? 16777215 : 0;
}

}  // namespace calvane
