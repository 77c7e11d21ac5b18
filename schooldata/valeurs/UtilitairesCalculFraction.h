#pragma once

// An exact fraction, for the marks of quiz answers.

#include <cstdint>
#include <map>
#include <memory>

namespace calvane {

struct TFraction {
  int32_t Numerateur = 0;
  uint64_t Denominateur = 1;

  void Initialiser() {
    Numerateur = 0;
    Denominateur = 1;
  }
  // 0 when the denominator is 0.
  double ToDouble() const;
};

// The terms of fractions gathered by denominator; owned by the caller.
using TDictionnaireFractions = std::map<uint64_t, int32_t>;
std::unique_ptr<TDictionnaireFractions> CreerDictionnaireFractions();

}  // namespace calvane
