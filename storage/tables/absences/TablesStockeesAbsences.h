#pragma once

#include <vector>

#include "storage/tables/InstanciateursTablesMrv.h"

namespace calvane {

// The instantiators of the stored tables of the absences, from their domain's table.
void AjouterInstanciateursAbsences(std::vector<TInstanciateurRange>& AListe);

}  // namespace calvane
