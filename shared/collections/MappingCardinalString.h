#pragma once

#include <string>

#include "foundation/collections/Mapping.h"

namespace calvane {

// Cardinal keys, unsigned order; text values ordered by their UTF-16 code units.
using MappingCardinalString = TMapping<uint32_t, std::string>;

}  // namespace calvane
