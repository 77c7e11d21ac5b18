#pragma once

#include <vector>

#include "storage/tables/InstanciateursTablesMrv.h"

namespace calvane {

// The instantiators of the stored tables of the restricted teaching teams, from their domain's
// table.
void AjouterInstanciateursEquipes(std::vector<TInstanciateurRange>& AListe);

}  // namespace calvane
