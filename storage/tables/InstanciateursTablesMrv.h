#pragma once

#include <vector>

#include "storage/cadre/RuzBaseMrv.h"

namespace calvane {

// The instantiators of the school base's stored tables, in the order the
// loader runs them.
const std::vector<TInstanciateurTable>& InstanciateursTablesMrv();

}  // namespace calvane
