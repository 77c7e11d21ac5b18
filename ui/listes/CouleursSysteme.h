#pragma once

#include <QColor>

#include "shared/images/Image32.h"

namespace calvane {

// The system colours the lists use (the high byte marks a system colour number).
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clWindow = static_cast<TColor>(0xFF000005U);
inline constexpr TColor clHighlight = static_cast<TColor>(0xFF00000DU);
inline constexpr TColor clHighlightText = static_cast<TColor>(0xFF00000EU);
inline constexpr TColor clBtnFace = static_cast<TColor>(0xFF00000FU);
inline constexpr TColor clBtnHighlight = static_cast<TColor>(0xFF000014U);
inline constexpr TColor clBtnShadow = static_cast<TColor>(0xFF000010U);

// The colour shown for a colour value, system colours taken at their standard values.
QColor CouleurAffichee(TColor ACouleur);

}  // namespace calvane
