#pragma once

#include <cstddef>
#include <cstdint>

namespace calvane {

// One AES-128-CBC encipherment without padding: ATaille a multiple of 16.
struct TypeChaineAesCbc {
  const uint8_t* Cle = nullptr;
  const uint8_t* Vecteur = nullptr;
  const uint8_t* Clair = nullptr;
  uint8_t* Chiffre = nullptr;
  size_t Taille = 0;
};

constexpr size_t KChainesAesCbcEntrelacees = 4;

// True when the processor has the AES instructions that ChiffrerAesCbcEntrelace needs.
bool AesCbcEntrelaceDisponible();

// Enciphers ANombre chains, KChainesAesCbcEntrelacees at a time. A CBC chain waits on
// each block before the next, so one chain leaves the processor's AES unit mostly idle: the
// blocks of independent chains fill it.
void ChiffrerAesCbcEntrelace(const TypeChaineAesCbc* AChaines, size_t ANombre);

}  // namespace calvane
