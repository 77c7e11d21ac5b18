#pragma once

#include <cstddef>
#include <cstdint>

#include "foundation/erreurs/ExceptionsStandard.h"

namespace calvane {

// The element of a block's array at an index that comes from a caller or a
// replayed change: out of range raises instead of reading outside the array.
template <class C>
auto& ElementVerifie(C& ATableau, int32_t AIndice) {
  if (AIndice < 0 || static_cast<size_t>(AIndice) >= ATableau.size())
    throw ERangeError("Range check error");
  return ATableau[static_cast<size_t>(AIndice)];
}

// A day of the week counted from any origin brought back to 0..6, negative
// offsets included.
inline int32_t Modulo7(int32_t AJour) {
  return ((AJour % 7) + 7) % 7;
}

// Dates that a block computes with: finite and within the years 1 to 9999.
inline bool DateCalculable(double ADate) {
  return ADate >= -693593.0 && ADate < 2958466.0;
}

}  // namespace calvane
