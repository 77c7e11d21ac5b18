#include "schooldata/valeurs/UtilitairesCalculFraction.h"

namespace calvane {

double TFraction::ToDouble() const {
  if (Denominateur == 0) return 0;
  // Both as doubles: a negative numerator must not become unsigned.
  return static_cast<double>(Numerateur) / static_cast<double>(Denominateur);
}

std::unique_ptr<TDictionnaireFractions> CreerDictionnaireFractions() {
  return std::make_unique<TDictionnaireFractions>();
}

}  // namespace calvane
