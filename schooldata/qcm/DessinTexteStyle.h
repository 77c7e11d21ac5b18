#pragma once

// Styled text (see QSDrawText.h) drawn or measured in a rectangle of a canvas:
// wrapped by words, with its colours, font styles, boxes, sub- and superscripts
// and list bullets, continued in another rectangle when it does not fit.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/dessin/Canvas.h"

namespace calvane {

// Bits of the status.
inline constexpr int32_t kTexteStyleDeborde = 1;
inline constexpr int32_t kTexteStyleErreur = 2;
inline constexpr int32_t kTexteStyleVide = 4;

// Answers the height used (the top of the last line + the line height - the
// rectangle's top; 0 for an empty text). The line height is that of a space in
// the canvas font plus AInterligne. With APositionReprise set, the pieces ending
// at or before that byte position are laid out but not drawn and drawing goes
// on from the rectangle's top-left; on return it holds where drawing stopped for
// lack of room, or nothing once the text is finished. AMesureSeule draws
// nothing. AEllipse ends a word cut to the rectangle's width. ALimiterLignesVides
// applies at most two line breaks in a row. The canvas's colours, style and
// size are restored.
int32_t DessinerTexteStyle(TCanvas& ACanvas, const TRect& ARect, int32_t AInterligne,
                           std::string_view ATexte, int32_t& AStatut,
                           std::optional<size_t>& APositionReprise, bool AMesureSeule,
                           std::string_view AEllipse, bool ALimiterLignesVides);

// From the start of the text, without the blank-line limit.
int32_t DessinerTexteStyleDansRect(TCanvas& ACanvas, const TRect& ARect, int32_t AInterligne,
                                   std::string_view ATexte, int32_t& AStatut, bool AMesureSeule,
                                   std::string_view AEllipse);

}  // namespace calvane
