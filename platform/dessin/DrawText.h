#pragma once

// Text written in a rectangle on any canvas, one line, as the drawing toolkits' text
// box call does it: measured only, or drawn with the words that overflow the
// rectangle cut and ended by "...".

#include <cstdint>
#include <string_view>

#include "platform/dessin/Canvas.h"

namespace calvane {

// Options of DrawText.
inline constexpr uint32_t DT_WORD_ELLIPSIS = 0x00040000;
inline constexpr uint32_t DT_CALCRECT = 0x00000400;

// With DT_CALCRECT: ARect's right and bottom become those of the text written from its
// top-left corner, and nothing is drawn. Otherwise the text is written from the corner,
// over the brush colour unless the brush is clear; with DT_WORD_ELLIPSIS a text wider
// than the rectangle keeps the characters that fit before "...". Answers the text height.
int32_t DrawText(TCanvas& ACanvas, std::string_view ATexte, TRect& ARect, uint32_t AOptions);

}  // namespace calvane
