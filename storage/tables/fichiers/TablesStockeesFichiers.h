#pragma once

#include <vector>

#include "storage/tables/InstanciateursTablesMrv.h"

namespace calvane {

// The instantiators of the stored tables of the files, from their domain's table.
void AjouterInstanciateursFichiers(std::vector<TInstanciateurRange>& AListe);

}  // namespace calvane
