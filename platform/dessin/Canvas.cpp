#include "platform/dessin/Canvas.h"

#include <cmath>

namespace calvane {

namespace {

// A * B / C rounded half away from zero; -1 for a zero divisor.
int32_t MulDiv(int32_t AValeur, int32_t AMultiplicateur, int32_t ADiviseur) {
  if (ADiviseur == 0) return -1;
  return static_cast<int32_t>(
      std::lround(static_cast<double>(AValeur) * AMultiplicateur / ADiviseur));
}

}  // namespace

int32_t TPolice::Taille() const {
  return -MulDiv(Hauteur, 72, PixelsParPouce);
}

void TPolice::SetTaille(int32_t ATaille) {
  Hauteur = -MulDiv(ATaille, PixelsParPouce, 72);
}

}  // namespace calvane
