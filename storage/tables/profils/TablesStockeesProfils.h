#pragma once

#include <vector>

#include "storage/tables/InstanciateursTablesMrv.h"

namespace calvane {

// The instantiators of the stored tables of the rights profiles, from their domain's table.
void AjouterInstanciateursProfils(std::vector<TInstanciateurRange>& AListe);

}  // namespace calvane
