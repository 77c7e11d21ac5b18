#pragma once

#include <vector>

#include "storage/tables/InstanciateursTablesMrv.h"

namespace calvane {

// The instantiators of the stored tables of the guardians, from their domain's table.
void AjouterInstanciateursResponsables(std::vector<TInstanciateurRange>& AListe);

}  // namespace calvane
