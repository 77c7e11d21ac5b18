#pragma once

#include <vector>

#include "storage/tables/InstanciateursTablesMrv.h"

namespace calvane {

// The instantiators of the stored tables of the groups, from their domain's table.
void AjouterInstanciateursGroupes(std::vector<TInstanciateurRange>& AListe);

}  // namespace calvane
