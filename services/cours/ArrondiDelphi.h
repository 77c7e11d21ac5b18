#pragma once

// The rounding the stored durations were computed with: to the nearest integer, a half going
// to the even neighbour (2.5 gives 2, 3.5 gives 4), and the halving of a duration by whole
// minutes that fortnightly courses use.

#include <cstdint>

namespace calvane {

int64_t ArrondiDelphi(double AValeur);

// ADuree in days; its minutes rounded as above, then halved toward zero (55 minutes give 27).
double MoitieDureeEnMinutes(double ADuree);

}  // namespace calvane
