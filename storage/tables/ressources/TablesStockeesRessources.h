#pragma once

#include <vector>

#include "storage/cadre/RuzBaseMrv.h"

namespace calvane {

// The instantiators of the resources' stored tables, from their domain's table.
void AjouterInstanciateursRessources(std::vector<TInstanciateurTable>& AListe);

}  // namespace calvane
