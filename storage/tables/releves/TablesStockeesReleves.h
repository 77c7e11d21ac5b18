#pragma once

#include <vector>

#include "storage/tables/InstanciateursTablesMrv.h"

namespace calvane {

// The instantiators of the stored tables of the report cards, from their domain's table.
void AjouterInstanciateursReleves(std::vector<TInstanciateurRange>& AListe);

}  // namespace calvane
