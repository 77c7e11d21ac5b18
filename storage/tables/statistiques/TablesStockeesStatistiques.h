#pragma once

#include <vector>

#include "storage/cadre/RuzBaseMrv.h"

namespace calvane {

// The instantiators of the stored tables of the statistics, from their domain's table.
void AjouterInstanciateursStatistiques(std::vector<TInstanciateurTable>& AListe);

}  // namespace calvane
