#pragma once

#include <vector>

#include "storage/tables/InstanciateursTablesMrv.h"

namespace calvane {

// The instantiators of the stored tables of the guidance, from their domain's table.
void AjouterInstanciateursOrientation(std::vector<TInstanciateurRange>& AListe);

}  // namespace calvane
