#pragma once

#include <vector>

#include "storage/tables/InstanciateursTablesMrv.h"

namespace calvane {

// The instantiators of the stored tables of the publication on the web, from their domain's table.
void AjouterInstanciateursPublication(std::vector<TInstanciateurRange>& AListe);

}  // namespace calvane
