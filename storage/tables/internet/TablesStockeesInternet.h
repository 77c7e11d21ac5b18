#pragma once

#include <vector>

#include "storage/tables/InstanciateursTablesMrv.h"

namespace calvane {

// The instantiators of the stored tables of the web spaces, from their domain's table.
void AjouterInstanciateursInternet(std::vector<TInstanciateurRange>& AListe);

}  // namespace calvane
