#pragma once

#include <vector>

#include "storage/tables/InstanciateursTablesMrv.h"

namespace calvane {

// The instantiators of the stored tables of the grid, from their domain's table.
void AjouterInstanciateursGrille(std::vector<TInstanciateurRange>& AListe);

}  // namespace calvane
