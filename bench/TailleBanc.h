// The size of a benchmark's subject. The smoke run of the tests (CALVANE_BANC_FUMEE set, see
// bench/CMakeLists.txt) runs each case once on a small subject, so that a case that stops on an
// error shows within seconds in the sanitized build; scripts/bench leaves it unset and measures
// the full sizes.
#pragma once

#include <cstdlib>

namespace calvane::banc {

inline bool EnFumee() {
  return std::getenv("CALVANE_BANC_FUMEE") != nullptr;
}

// AMesure in a measuring run, AFumee in the smoke run.
template <typename T>
T TailleBanc(T AMesure, T AFumee) {
  return EnFumee() ? AFumee : AMesure;
}

}  // namespace calvane::banc
