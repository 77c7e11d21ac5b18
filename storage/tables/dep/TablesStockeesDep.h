#pragma once

#include <vector>

#include "storage/tables/InstanciateursTablesMrv.h"

namespace calvane {

// The instantiators of the stored tables of the half-days closed, from their domain's table.
void AjouterInstanciateursDep(std::vector<TInstanciateurRange>& AListe);

}  // namespace calvane
