#pragma once

#include "foundation/collections/Mapping.h"

namespace calvane {

using MappingCardinalCardinal = TMapping<uint32_t, uint32_t>;

}  // namespace calvane
