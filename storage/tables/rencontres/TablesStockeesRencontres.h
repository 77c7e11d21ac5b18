#pragma once

#include <vector>

#include "storage/tables/InstanciateursTablesMrv.h"

namespace calvane {

// The instantiators of the stored tables of the parent-teacher meetings, from their domain's table.
void AjouterInstanciateursRencontres(std::vector<TInstanciateurRange>& AListe);

}  // namespace calvane
