#pragma once

#include <cstddef>
#include <cstdint>

namespace calvane {

// Whether the exponent is a private key's: its power then takes the same time and memory
// accesses whatever its bits (the library's constant-time form, which needs an odd modulus).
enum class TExposantCrypto { Public, Secret };

// AResultat = ABase ^ AExposant mod AModule by the cryptographic library, all of ANbMots
// 32-bit words, least significant first. A zero modulus, an even one for a secret exponent or
// a refusal of the library raises ErreurCrypto.
void PuissanceModulaireCrypto(const uint32_t* ABase, const uint32_t* AExposant,
                              const uint32_t* AModule, size_t ANbMots, uint32_t* AResultat,
                              TExposantCrypto AGenre = TExposantCrypto::Public);

}  // namespace calvane
