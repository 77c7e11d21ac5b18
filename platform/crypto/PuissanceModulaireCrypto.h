#pragma once

#include <cstddef>
#include <cstdint>

namespace calvane {

// AResultat = ABase ^ AExposant mod AModule by the cryptographic library, all of ANbMots
// 32-bit words, least significant first: the yardstick of our own exponentiation. A zero
// modulus or a refusal of the library raises ErreurCrypto.
void PuissanceModulaireCrypto(const uint32_t* ABase, const uint32_t* AExposant,
                              const uint32_t* AModule, size_t ANbMots, uint32_t* AResultat);

}  // namespace calvane
