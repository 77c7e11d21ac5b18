#pragma once

#include "foundation/collections/Mapping.h"

namespace calvane {

using MappingCardinalInteger = TMapping<uint32_t, int32_t>;

}  // namespace calvane
