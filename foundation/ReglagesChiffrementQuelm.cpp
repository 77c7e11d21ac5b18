#include "foundation/ReglagesChiffrementQuelm.h"

namespace calvane {

namespace {

constexpr TReglagesChiffrementQuelm kReglagesIntegres{
    {0xDA, 0x34, 0xD5, 0x15, 0x69, 0xAA, 0x1D, 0x54, 0xA5, 0xF8, 0xD4, 0xA4, 0xC7, 0x91, 0x6C,
     0x82},
    {0xCC, 0x3A, 0x23, 0x7F, 0x0E, 0xB9, 0x8D, 0x9E, 0x36, 0xA7, 0xC5, 0x22, 0x98, 0x72, 0x2A,
     0x68},
};

TReglagesChiffrementQuelm GReglages = kReglagesIntegres;

}  // namespace

const TReglagesChiffrementQuelm& ReglagesChiffrementQuelm() {
  return GReglages;
}

void DefinirReglagesChiffrementQuelm(const TReglagesChiffrementQuelm& reglages) {
  GReglages = reglages;
}

void RetablirReglagesChiffrementQuelmIntegres() {
  GReglages = kReglagesIntegres;
}

}  // namespace calvane
