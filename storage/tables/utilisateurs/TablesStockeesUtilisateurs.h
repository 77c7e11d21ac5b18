#pragma once

#include <vector>

#include "storage/tables/InstanciateursTablesMrv.h"

namespace calvane {

// The instantiators of the stored tables of the users, from their domain's table.
void AjouterInstanciateursUtilisateurs(std::vector<TInstanciateurRange>& AListe);

}  // namespace calvane
