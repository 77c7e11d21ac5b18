#pragma once

#include <vector>

#include "storage/tables/InstanciateursTablesMrv.h"

namespace calvane {

// The instantiators of the stored tables of the subjects, from their domain's table.
void AjouterInstanciateursMatieres(std::vector<TInstanciateurRange>& AListe);

}  // namespace calvane
