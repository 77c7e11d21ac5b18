#pragma once

#include <cstdint>

namespace calvane {

// True when ADelai is 0 or when no more than ADelai milliseconds have passed since ADebut.
// The difference is taken on 32 bits, so that the wrap of the tick counter is harmless.
constexpr bool DansDelai(uint32_t AMaintenant, uint32_t ADebut, uint32_t ADelai) {
  return ADelai == 0 || static_cast<uint32_t>(AMaintenant - ADebut) <= ADelai;
}

}  // namespace calvane
