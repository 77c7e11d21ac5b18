#pragma once

#include <vector>

#include "storage/tables/InstanciateursTablesMrv.h"

namespace calvane {

// The instantiators of the stored tables of the firms, from their domain's table.
void AjouterInstanciateursEntreprises(std::vector<TInstanciateurRange>& AListe);

}  // namespace calvane
