#pragma once

#include <vector>

#include "storage/cadre/RuzBaseMrv.h"

namespace calvane {

// The instantiators of the families' stored tables, from their domain's table.
void AjouterInstanciateursFamilles(std::vector<TInstanciateurTable>& AListe);

}  // namespace calvane
