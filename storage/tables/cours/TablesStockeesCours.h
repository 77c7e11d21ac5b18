#pragma once

#include <vector>

#include "storage/tables/InstanciateursTablesMrv.h"

namespace calvane {

// The instantiators of the stored tables of the courses, from their domain's table.
void AjouterInstanciateursCours(std::vector<TInstanciateurRange>& AListe);

}  // namespace calvane
