#pragma once

// The colour of a period split off a calendar's period: among the palette entries 7 to 16 the one
// the calendar's periods use least (the lower entry among equals), leaving out the colours of the
// periods holding the weeks just before and just after the new weeks, and AExclue. Reads the base,
// writes nothing; the calendar service calls it when it splits a period.

#include <array>
#include <cstdint>

#include "foundation/temps/TypeDomaine.h"
#include "shared/images/Couleurs.h"

namespace calvane {

class TBaseXi;

// The colours of the calendar periods, entries 1 to 16 (index 0 is entry 1), as $00BBGGRR.
inline constexpr std::array<TColor, 16> CouleursPeriodesCalendrier = {
    0x00FFCCFF, 0x00FFFFCC, 0x0000FF00, 0x00CC66FF, 0x00FF9933, 0x000066CC, 0x00FFFF00, 0x00996600,
    0x0099CCFF, 0x00008080, 0x00800000, 0x00330099, 0x0033CC99, 0x00FF0099, 0x00999966, 0x0077AABB};

// 0 when every candidate is left out. A missing period of the calendar raises
// EExceptionArticleInexistant.
TColor CouleurNouvellePeriode(TBaseXi& ABase, uint32_t ANumeroCalendrier, TColor AExclue,
                              const TypeDomaine& ADomaine);

}  // namespace calvane
