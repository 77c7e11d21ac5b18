#include "foundation/chiffrement/ReglagesChiffrementQuelm.h"

#include <stdexcept>

namespace calvane {

namespace {

constexpr TReglagesChiffrementQuelm kReglagesIntegres{{0x6A3B, 0x1F57, 0xC2D9, 0x8E04}, 521};

TReglagesChiffrementQuelm GReglages = kReglagesIntegres;

}  // namespace

const TReglagesChiffrementQuelm& ReglagesChiffrementQuelm() {
  return GReglages;
}

void DefinirReglagesChiffrementQuelm(const TReglagesChiffrementQuelm& AReglages) {
  if (AReglages.TailleTable == 0)
    throw std::invalid_argument("La table du chiffrement ne peut pas être vide");
  GReglages = AReglages;
}

void RetablirReglagesChiffrementQuelmIntegres() {
  GReglages = kReglagesIntegres;
}

}  // namespace calvane
