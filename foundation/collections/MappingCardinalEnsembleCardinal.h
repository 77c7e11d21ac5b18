#pragma once

#include "foundation/collections/Mapping.h"

namespace calvane {

// For each row, the set of rows related to it.
using MappingCardinalEnsembleCardinal = TMapping<uint32_t, TypeEnsembleCardinal>;

}  // namespace calvane
