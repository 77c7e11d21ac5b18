#pragma once

#include <cstdint>
#include <vector>

#include "storage/cadre/RuzBaseMrv.h"

namespace calvane {

// An instantiator with the table's rank in the load order.
struct TInstanciateurRange {
  uint32_t Rang;
  TInstanciateurTable Instanciateur;
};

// The instantiators of the school base's stored tables, in the order the
// loader runs them: by their rank.
const std::vector<TInstanciateurRange>& InstanciateursTablesMrvParRang();
const std::vector<TInstanciateurTable>& InstanciateursTablesMrv();

}  // namespace calvane
