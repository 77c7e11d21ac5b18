/*
 * Provides single-word arithmetic with carries, and the checks and byte order around the library's
 * modular power.
 */
#include "http/rsa/EntierRsa.h"

#include <algorithm>

#include "foundation/erreurs/ExceptionsStandard.h"

namespace calvane {

// Summing in 64 bits keeps the carry: FFFFFFFF + 1 + 0 gives 0 and a carry of 1.
uint32_t AdditionnerMots(uint32_t AA, uint32_t AB, uint32_t& ARetenue) {
  uint64_t somme = uint64_t{AA} + AB + ARetenue;
  ARetenue = static_cast<uint32_t>(somme >> 32);
  return static_cast<uint32_t>(somme);
}

uint32_t SoustraireMots(uint32_t AA, uint32_t AB, uint32_t& AEmprunt) {
  // A negative result wraps in 64 bits and sets the top bit, which becomes the borrow: 0 - 1 gives
  // FFFFFFFF and a borrow of 1.
  uint64_t difference = uint64_t{AA} - AB - AEmprunt;
  AEmprunt = static_cast<uint32_t>(difference >> 63);
  return static_cast<uint32_t>(difference);
}

uint32_t MultiplierAjouterMot(uint32_t AA, uint32_t AB, uint32_t& ARetenue) {
  // Cannot overflow: the largest case, FFFFFFFF × FFFFFFFF + FFFFFFFF, is FFFFFFFF00000000.
  uint64_t produit = uint64_t{AA} * AB + ARetenue;
  ARetenue = static_cast<uint32_t>(produit >> 32);
  return static_cast<uint32_t>(produit);
}

// For the words {5, 0, 7, 0} the result is 3: inner zeros count, high ones do not.
size_t LongueurSignificative(const uint32_t* ANombre, size_t ANbMots) {
  while (ANbMots > 0 && ANombre[ANbMots - 1] == 0) --ANbMots;
  return ANbMots;
}

void InverserOctets(void* ATampon, size_t ANbMots) {
  auto* octets = static_cast<uint8_t*>(ATampon);
  std::reverse(octets, octets + 4 * ANbMots);
}

void PuissanceModulaire(const uint32_t* ABase, const uint32_t* AExposant, const uint32_t* AModule,
                        size_t ANbMots, uint32_t* AResultat, TExposantCrypto AGenre) {
  if (LongueurSignificative(AModule, ANbMots) == 0) throw Exception("Module RSA nul");
  PuissanceModulaireCrypto(ABase, AExposant, AModule, ANbMots, AResultat, AGenre);
}

}  // namespace calvane
