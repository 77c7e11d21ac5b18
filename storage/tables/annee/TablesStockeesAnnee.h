#pragma once

#include <vector>

#include "storage/tables/InstanciateursTablesMrv.h"

namespace calvane {

// The instantiators of the earlier years' stored table, from its domain's table.
void AjouterInstanciateursAnnee(std::vector<TInstanciateurRange>& AListe);

}  // namespace calvane
