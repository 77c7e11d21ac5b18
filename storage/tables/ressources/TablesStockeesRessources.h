#pragma once

#include <vector>

#include "storage/tables/InstanciateursTablesMrv.h"

namespace calvane {

// The instantiators of the resources' stored tables, from their domain's table.
void AjouterInstanciateursRessources(std::vector<TInstanciateurRange>& AListe);

}  // namespace calvane
