#include "foundation/basestockee/ReglagesChiffrementRuz.h"

namespace calvane {

namespace {

constexpr TReglagesChiffrementRuz kIntegres{{0x3A, 0x7C, 0x51, 0xE2, 0x94, 0x0B, 0xD8, 0x66, 0x2F,
                                             0xC1, 0x83, 0x4E, 0x17, 0xB5, 0x69, 0xF0},
                                            {0x8D, 0x12, 0x6B, 0xA4, 0x37, 0xEE, 0x05, 0x9C, 0x71,
                                             0x2A, 0xC6, 0x58, 0xB3, 0x0F, 0xE9, 0x44}};

TReglagesChiffrementRuz& Reglages() {
  static TReglagesChiffrementRuz reglages = kIntegres;
  return reglages;
}

}  // namespace

const TReglagesChiffrementRuz& ReglagesChiffrementRuz() {
  return Reglages();
}

void DefinirReglagesChiffrementRuz(const TReglagesChiffrementRuz& AReglages) {
  Reglages() = AReglages;
}

void RetablirReglagesChiffrementRuzIntegres() {
  Reglages() = kIntegres;
}

}  // namespace calvane
