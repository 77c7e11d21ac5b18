#pragma once

#include <vector>

#include "storage/tables/InstanciateursTablesMrv.h"

namespace calvane {

// The instantiators of the stored tables of the sites and rooms, from their domain's table.
void AjouterInstanciateursSalles(std::vector<TInstanciateurRange>& AListe);

}  // namespace calvane
