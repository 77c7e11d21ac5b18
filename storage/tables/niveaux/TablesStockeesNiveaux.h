#pragma once

#include <vector>

#include "storage/tables/InstanciateursTablesMrv.h"

namespace calvane {

// The instantiators of the stored tables of the levels, from their domain's table.
void AjouterInstanciateursNiveaux(std::vector<TInstanciateurRange>& AListe);

}  // namespace calvane
