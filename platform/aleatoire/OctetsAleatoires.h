#pragma once

#include <cstddef>
#include <cstdint>

namespace calvane {

// Fills the buffer with cryptographically strong random bytes; throws when the
// generator cannot deliver them.
void RemplirOctetsAleatoires(uint8_t* ADestination, size_t ATaille);

}  // namespace calvane
