#pragma once

#include <vector>

#include "storage/tables/InstanciateursTablesMrv.h"

namespace calvane {

// The instantiators of the stored tables of the forecast, from their domain's table.
void AjouterInstanciateursPrevisionnel(std::vector<TInstanciateurRange>& AListe);

}  // namespace calvane
