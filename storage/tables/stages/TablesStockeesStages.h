#pragma once

#include <vector>

#include "storage/tables/InstanciateursTablesMrv.h"

namespace calvane {

// The instantiators of the stored tables of the internships, from their domain's table.
void AjouterInstanciateursStages(std::vector<TInstanciateurRange>& AListe);

}  // namespace calvane
