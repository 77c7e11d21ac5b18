#pragma once

#include <vector>

#include "storage/tables/InstanciateursTablesMrv.h"

namespace calvane {

// The instantiators of the stored tables of the teachers, from their domain's table.
void AjouterInstanciateursProfesseurs(std::vector<TInstanciateurRange>& AListe);

}  // namespace calvane
