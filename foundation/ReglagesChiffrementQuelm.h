#pragma once

#include <array>
#include <cstdint>

namespace calvane {

// The secret settings of the cipher of logins and passwords. Every component
// that reads or writes enciphered logins and passwords must use the same values,
// so they live here only. The built-in values are in force unless replaced
// (before any value is enciphered or deciphered).
struct TReglagesChiffrementQuelm {
  std::array<uint8_t, 16> Cle;      // AES-128 key of the keystream
  std::array<uint8_t, 16> Vecteur;  // counter block into which a value's own key is folded
};

const TReglagesChiffrementQuelm& ReglagesChiffrementQuelm();
void DefinirReglagesChiffrementQuelm(const TReglagesChiffrementQuelm& reglages);
void RetablirReglagesChiffrementQuelmIntegres();

}  // namespace calvane
