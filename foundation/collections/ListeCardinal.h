#pragma once

#include <cstdint>

#include "foundation/collections/ListeTypee.h"

namespace calvane {

// List of unsigned 32-bit numbers; natural order ascending unsigned.
using TypeListeCardinal = TypeListe<uint32_t>;
extern template class TypeListe<uint32_t>;

}  // namespace calvane
