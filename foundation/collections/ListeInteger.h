#pragma once

#include <cstdint>

#include "foundation/collections/ListeTypee.h"

namespace calvane {

// List of signed 32-bit numbers; natural order ascending signed.
using TypeListeInteger = TypeListe<int32_t>;
extern template class TypeListe<int32_t>;

}  // namespace calvane
