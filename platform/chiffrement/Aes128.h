#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace calvane {

using TBlocAes128 = std::array<uint8_t, 16>;

// AES-128 in counter mode: exclusive-or of `taille` bytes with the keystream
// that starts at the counter block `compteur` (incremented as one big-endian
// 128-bit number). The operation is its own inverse; `entree` and `sortie` may
// be the same buffer. Throws std::runtime_error when the provider fails.
void Aes128Ctr(const TBlocAes128& cle, const TBlocAes128& compteur, const uint8_t* entree,
               uint8_t* sortie, size_t taille);

}  // namespace calvane
