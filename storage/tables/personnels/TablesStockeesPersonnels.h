#pragma once

#include <vector>

#include "storage/tables/InstanciateursTablesMrv.h"

namespace calvane {

// The instantiators of the stored tables of the staff, from their domain's table.
void AjouterInstanciateursPersonnels(std::vector<TInstanciateurRange>& AListe);

}  // namespace calvane
