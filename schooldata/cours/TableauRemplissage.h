#pragma once

// Integer[service 0..3][week 1..52][day 0..6] (week 0 unused): per half-board service, week
// and day, a count of classes.

#include <array>
#include <cstdint>

namespace calvane {

using TypeTableauRemplissage = std::array<std::array<std::array<int32_t, 7>, 53>, 4>;

}  // namespace calvane
