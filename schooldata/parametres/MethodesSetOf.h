#pragma once

#include <cstdint>

#include "foundation/collections/Ensemble.h"

namespace calvane {

// A small set as the Cardinal whose bit k stands for element k, and back;
// bits of no element are dropped.
template <class TSet>
struct TMethodesSetOf {
  static uint32_t EnsembleEnCardinal(const TSet& AEnsemble) {
    uint32_t valeur = 0;
    for (auto element : AEnsemble)
      if (static_cast<int32_t>(element) < 32) valeur |= 1u << static_cast<int32_t>(element);
    return valeur;
  }
  static TSet CardinalEnEnsemble(uint32_t AValeur) {
    TSet ensemble;
    for (int32_t k = TSet::kMin; k <= TSet::kMax && k < 32; ++k)
      if (AValeur & (1u << k)) ensemble.Inclure(static_cast<typename TSet::Element>(k));
    return ensemble;
  }
};

}  // namespace calvane
