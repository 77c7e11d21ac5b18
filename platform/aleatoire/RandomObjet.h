#pragma once

// The process-wide 32-bit pseudo-random generator that draws the random half of an SMS
// identifier: seed := seed × 134775813 + 1 (mod 2^32), a draw in [0, n) being the high 32 bits
// of seed × n. Seeded once from the monotonic clock when first used; tests seed it themselves.
// Any thread may call it (one lock guards the seed).

#include <cstdint>
#include <span>

namespace calvane {

class TRandomObjet {
 public:
  // A number from 1 to AMaxElement inclusive that is not in AInterdits. Raises when every
  // number of the range is excluded, where the draw would never end.
  static uint32_t GetCardinal(uint32_t AMaxElement, std::span<const uint32_t> AInterdits = {});

  // Seeds the shared generator again.
  static void Initialiser(uint32_t AGraine);
  // The next value in [0, APlage) (0 when APlage is 0).
  static uint32_t Suivant(uint32_t APlage);
};

}  // namespace calvane
