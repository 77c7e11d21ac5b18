#pragma once

#include <array>
#include <cstdint>

namespace calvane {

// The key and initialisation vector of enciphered stored rows. They must be
// those of the writer of the base files, or files already written become
// unreadable; they live here only. The built-in values are in force unless
// replaced by the configuration before any base is opened.
struct TReglagesChiffrementRuz {
  std::array<uint8_t, 16> Cle;
  std::array<uint8_t, 16> VecteurInitialisation;
};

const TReglagesChiffrementRuz& ReglagesChiffrementRuz();
void DefinirReglagesChiffrementRuz(const TReglagesChiffrementRuz& AReglages);
void RetablirReglagesChiffrementRuzIntegres();

// The largest enciphered row that a reader accepts before allocating it.
inline constexpr int32_t kTailleMaximaleLigneChiffree = 16 * 1024 * 1024;

}  // namespace calvane
