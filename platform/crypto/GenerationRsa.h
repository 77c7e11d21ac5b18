#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace calvane {

// Draws an RSA pair of ABits bits (public exponent 65537) with the cryptographic library;
// the numbers as big-endian bytes of ABits / 8 each. Raises ErreurCrypto on failure.
void GenererPaireRsa(size_t ABits, std::vector<uint8_t>& AModule,
                     std::vector<uint8_t>& AExposantPublic, std::vector<uint8_t>& AExposantPrive);

}  // namespace calvane
