#pragma once

#include "foundation/collections/Mapping.h"

namespace calvane {

using MappingIntegerInteger = TMapping<int32_t, int32_t>;

}  // namespace calvane
