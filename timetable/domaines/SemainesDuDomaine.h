#pragma once

// The weeks of a set, in increasing order, from its word read once. A walk of
// weeks 1 to 52 asking the set for each one reads it again after every write
// of the body (the compiler cannot tell the set from what the body writes),
// and a course's trial is mostly one or two weeks out of 52. Main thread.

#include <bit>
#include <cstdint>

#include "foundation/temps/TypeDomaine.h"

namespace calvane {

template <class F>
inline void PourChaqueSemaineDuDomaine(const TypeDomaine& ADomaine, F&& AFaire) {
  // Week s is bit s of the word.
  for (uint64_t mot = ADomaine.Mot(); mot != 0; mot &= mot - 1)
    AFaire(static_cast<int32_t>(std::countr_zero(mot)));
}

}  // namespace calvane
