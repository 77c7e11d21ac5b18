#pragma once

#include <cstdint>

namespace calvane {

// The cores the calling thread may run on (its affinity, which a container or taskset narrows),
// at least 1.
uint32_t CoeursDisponibles();

}  // namespace calvane
