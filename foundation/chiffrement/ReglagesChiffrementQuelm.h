#pragma once

#include <array>
#include <cstdint>

namespace calvane {

// The constants of the cipher of logins and passwords: the start values of the
// keystream generator's four state words and the size of its table. Every
// component that reads or writes enciphered logins and passwords must use the
// same values, so they live here only. The built-in values are in force unless
// replaced (before any value is enciphered or deciphered).
struct TReglagesChiffrementQuelm {
  std::array<uint16_t, 4> ValeursInitiales;
  uint16_t TailleTable;  // at least 1
};

const TReglagesChiffrementQuelm& ReglagesChiffrementQuelm();
// Throws std::invalid_argument for a table size of 0.
void DefinirReglagesChiffrementQuelm(const TReglagesChiffrementQuelm& AReglages);
void RetablirReglagesChiffrementQuelmIntegres();

}  // namespace calvane
