#pragma once

// The national-database mirrors of pupils that name a deleted referential row: each row read,
// changed and written back whole through the mirror's own service.

#include <cstdint>
#include <functional>
#include <vector>

#include "schooldata/gep/TableMrv_EleveGEP.h"

namespace calvane {

class TServiceBaseTransactionnel;

// Raises on the first row the service refuses; the caller's transaction undoes the others.
void ModifierMiroirsEleveGEP(const TServiceBaseTransactionnel& AService,
                             const std::vector<uint32_t>& ALignes,
                             const std::function<void(TypeEleveGEP&)>& AChamp);

}  // namespace calvane
