#pragma once

#include <vector>

#include "storage/tables/InstanciateursTablesMrv.h"

namespace calvane {

// The instantiators of the stored tables of the statistics, from their domain's table.
void AjouterInstanciateursStatistiques(std::vector<TInstanciateurRange>& AListe);

}  // namespace calvane
