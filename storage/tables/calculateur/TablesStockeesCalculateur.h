#pragma once

#include <vector>

#include "storage/tables/InstanciateursTablesMrv.h"

namespace calvane {

// The instantiators of the stored tables of the timetable calculator, from their domain's table.
void AjouterInstanciateursCalculateur(std::vector<TInstanciateurRange>& AListe);

}  // namespace calvane
