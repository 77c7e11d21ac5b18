#pragma once

#include <cstddef>
#include <cstdint>

namespace calvane {

// Fills the buffer with cryptographically strong random bytes; throws when the
// generator cannot deliver them.
void RemplirOctetsAleatoires(uint8_t* destination, size_t taille);

}  // namespace calvane
