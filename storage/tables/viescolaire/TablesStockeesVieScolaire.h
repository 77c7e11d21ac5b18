#pragma once

#include <vector>

#include "storage/tables/InstanciateursTablesMrv.h"

namespace calvane {

// The instantiators of the stored tables of the school life, from their domain's table.
void AjouterInstanciateursVieScolaire(std::vector<TInstanciateurRange>& AListe);

}  // namespace calvane
