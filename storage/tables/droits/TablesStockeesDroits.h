#pragma once

#include <vector>

#include "storage/tables/InstanciateursTablesMrv.h"

namespace calvane {

// The instantiators of the stored tables of the rights, from their domain's table.
void AjouterInstanciateursDroits(std::vector<TInstanciateurRange>& AListe);

}  // namespace calvane
