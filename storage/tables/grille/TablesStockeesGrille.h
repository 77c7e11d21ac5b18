#pragma once

#include <vector>

#include "storage/cadre/RuzBaseMrv.h"

namespace calvane {

// The instantiators of the stored tables of the grid, from their domain's table.
void AjouterInstanciateursGrille(std::vector<TInstanciateurTable>& AListe);

}  // namespace calvane
