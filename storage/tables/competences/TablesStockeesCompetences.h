#pragma once

#include <vector>

#include "storage/tables/InstanciateursTablesMrv.h"

namespace calvane {

// The instantiators of the stored tables of the skills, from their domain's table.
void AjouterInstanciateursCompetences(std::vector<TInstanciateurRange>& AListe);

}  // namespace calvane
