#pragma once

#include <cstdint>
#include <string>

namespace calvane {

// Colour words hold red in the low byte; negative words are system colours.
using TColor = int32_t;

// "#RRGGBB" in upper case; a system colour is written as light grey.
std::string CouleurEnHtml(TColor ACouleur);
// Hue, lightness and saturation on 0..240; grey has hue 160.
void RGBEnTSL(int32_t ARouge, int32_t AVert, int32_t ABleu, int32_t& ATeinte, int32_t& ALuminosite,
              int32_t& ASaturation);
void TSLEnRGB(int32_t ATeinte, int32_t ALuminosite, int32_t ASaturation, int32_t& ARouge,
              int32_t& AVert, int32_t& ABleu);
// The text colour that reads on a background: white when its lightness is at most 95, or below
// 161 with a hue above 120 (dark or blue-ish), black otherwise.
TColor CouleurTexteSurFond(TColor AFond);

}  // namespace calvane
