#pragma once

#include <string>

#include "foundation/collections/Mapping.h"

namespace calvane {

// Text keys in the order of their UTF-16 code units (case and accents count).
using MappingStringCardinal = TMapping<std::string, uint32_t>;

}  // namespace calvane
