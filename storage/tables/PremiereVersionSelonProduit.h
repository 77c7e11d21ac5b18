#pragma once

// The first base version that holds a stored table, per product that wrote
// the base; a product without its own first version reads the table at any
// version (an empty version).

#include <cstdint>
#include <initializer_list>
#include <utility>

#include "schooldata/tables/PremieresVersionsTable.h"

namespace calvane {

inline TypeVersion PremiereVersionSelonProduit(
    uint8_t AProduit, std::initializer_list<std::pair<uint8_t, TypeVersion>> AVersions) {
  return TPremieresVersions(AVersions).Pour(AProduit);
}

}  // namespace calvane
