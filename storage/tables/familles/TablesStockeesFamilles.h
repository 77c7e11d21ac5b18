#pragma once

#include <vector>

#include "storage/tables/InstanciateursTablesMrv.h"

namespace calvane {

// The instantiators of the families' stored tables, from their domain's table.
void AjouterInstanciateursFamilles(std::vector<TInstanciateurRange>& AListe);

}  // namespace calvane
