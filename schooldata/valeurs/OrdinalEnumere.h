#pragma once

// The general conversion of an enumeration value into the integer a stored
// kind field holds: its ordinal, within the bounds of its type.

#include <cstdint>
#include <type_traits>

#include "foundation/collections/Ensemble.h"
#include "foundation/erreurs/ExceptionsStandard.h"

namespace calvane {

// A value beyond its enumeration raises ERangeError "Valeur hors limites".
template <class E>
int32_t OrdinalEnumereVerifie(E AValeur) {
  static_assert(std::is_enum_v<E>, "AValeur doit être un énuméré ou un ensemble");
  const auto ordinal = static_cast<uint8_t>(AValeur);
  if (ordinal < TEnsemble<E>::kMin || ordinal > TEnsemble<E>::kMax)
    throw ERangeError("Valeur hors limites");
  return ordinal;
}

}  // namespace calvane
