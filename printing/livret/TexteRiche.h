#pragma once

// Texts that carry their own font styles: marks open and close bold, italic, underline and
// strike-out, and the writer breaks such a text into lines at a rectangle's width.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/dessin/Canvas.h"

namespace calvane {

// For each of the styles: BEL, "/" (opening) or "\" (closing), its letter ("B", "I", "U", "S")
// and BS.
std::string BaliseStyle(TFontStyles AStyles, bool AOuvrante);

// Draws the text in the rectangle from its top-left corner, broken at CR LF and, at blanks, at
// the rectangle's width, each line AInterligne pixels higher than its tallest word; a word wider
// than the rectangle ends with the cut mark. Returns the height used; draws nothing with
// AMesureSeule. The canvas's font is left as it was.
int32_t EcrireTexteRiche(TCanvas& ACanvas, const TRect& ARect, int32_t AInterligne,
                         std::string_view AMarqueCoupure, bool AMesureSeule,
                         std::string_view ATexte);

}  // namespace calvane
