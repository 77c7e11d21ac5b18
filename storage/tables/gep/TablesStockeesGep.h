#pragma once

#include <vector>

#include "storage/tables/InstanciateursTablesMrv.h"

namespace calvane {

// The instantiators of the stored tables of the national database's mirror, from their domain's
// table.
void AjouterInstanciateursGep(std::vector<TInstanciateurRange>& AListe);

}  // namespace calvane
