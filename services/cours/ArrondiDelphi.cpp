#include "services/cours/ArrondiDelphi.h"

#include <cfenv>
#include <cmath>

namespace calvane {

int64_t ArrondiDelphi(double AValeur) {
  // The mode is the default one, set here so that a caller's change cannot leak in.
  const int mode = std::fegetround();
  std::fesetround(FE_TONEAREST);
  const double arrondi = std::nearbyint(AValeur);
  std::fesetround(mode);
  return static_cast<int64_t>(arrondi);
}

double MoitieDureeEnMinutes(double ADuree) {
  const int64_t minutes = ArrondiDelphi(ADuree * 1440.0) / 2;
  return static_cast<double>(minutes) / 1440.0;
}

}  // namespace calvane
