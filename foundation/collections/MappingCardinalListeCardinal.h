#pragma once

#include "foundation/collections/Mapping.h"

namespace calvane {

using MappingCardinalListeCardinal = TMapping<uint32_t, TypeListeCardinal>;

}  // namespace calvane
