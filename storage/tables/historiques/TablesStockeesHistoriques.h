#pragma once

#include <vector>

#include "storage/tables/InstanciateursTablesMrv.h"

namespace calvane {

// The instantiators of the stored tables of the past years, from their domain's table.
void AjouterInstanciateursHistoriques(std::vector<TInstanciateurRange>& AListe);

}  // namespace calvane
