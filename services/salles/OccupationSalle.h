#pragma once

// The peak occupation of a room: the largest number of courses that use the room or one of
// the rooms it holds at one place of the weekly grid in one week. Normal courses count where
// they are placed (fathers left out); a second count takes off the weeks they are not given
// and adds the substitute, supervision and history courses where they take place. The answer
// is the larger of the two counts.

#include <cstdint>

#include "foundation/temps/TypeDomaine.h"

namespace calvane {

class TBaseXi;

// Over the weeks of ASemaines only; 0 when nothing is placed.
int32_t PicOccupationSalle(TBaseXi& ABase, uint32_t ASalle, const TypeDomaine& ASemaines);

}  // namespace calvane
