#pragma once

#include <vector>

#include "storage/tables/InstanciateursTablesMrv.h"

namespace calvane {

// The instantiators of the stored tables of the letters, from their domain's table.
void AjouterInstanciateursCourriers(std::vector<TInstanciateurRange>& AListe);

}  // namespace calvane
