#pragma once

#include <vector>

#include "storage/tables/InstanciateursTablesMrv.h"

namespace calvane {

// The instantiators of the stored tables of the modalities, from their domain's table.
void AjouterInstanciateursModalites(std::vector<TInstanciateurRange>& AListe);

}  // namespace calvane
