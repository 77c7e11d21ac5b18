#pragma once

// The pupils' orientation wishes that name a deleted row: each read, changed and written back
// whole through the wishes' own service.

#include <cstdint>
#include <functional>
#include <vector>

#include "schooldata/orientation/TableMrv_OrientationEleve.h"

namespace calvane {

class TServiceBase;

// Raises on the first wish the service refuses; the caller's transaction undoes the others. No
// wish, no service asked.
void ModifierVoeuxOrientation(const TServiceBase& AService, const std::vector<uint32_t>& ALignes,
                              const std::function<void(TypeOrientationEleve&)>& AChamp);

}  // namespace calvane
