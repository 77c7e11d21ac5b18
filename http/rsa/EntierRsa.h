#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/crypto/PuissanceModulaireCrypto.h"

namespace calvane {

// Fixed-size unsigned big integers for RSA: n 32-bit words, least significant first (so the
// bytes in memory are the number in little-endian order). Every operand of one operation has
// the size of the modulus.

uint32_t AdditionnerMots(uint32_t AA, uint32_t AB, uint32_t& ARetenue);
uint32_t SoustraireMots(uint32_t AA, uint32_t AB, uint32_t& AEmprunt);
// Low word of AA × AB + ARetenue; ARetenue receives the high word.
uint32_t MultiplierAjouterMot(uint32_t AA, uint32_t AB, uint32_t& ARetenue);
// Words up to and including the highest non-zero one (0 for zero).
size_t LongueurSignificative(const uint32_t* ANombre, size_t ANbMots);
// Reverses the 4 × ANbMots bytes in place.
void InverserOctets(void* ATampon, size_t ANbMots);
// AResultat = ABase ^ AExposant mod AModule, all of ANbMots words, by the cryptographic
// library's arithmetic (an order of magnitude faster than schoolbook words); a private
// exponent is raised in constant time. A zero modulus raises Exception.
void PuissanceModulaire(const uint32_t* ABase, const uint32_t* AExposant, const uint32_t* AModule,
                        size_t ANbMots, uint32_t* AResultat,
                        TExposantCrypto AGenre = TExposantCrypto::Public);

}  // namespace calvane
