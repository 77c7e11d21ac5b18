#pragma once

#include <vector>

#include "storage/cadre/RuzBaseMrv.h"

namespace calvane {

// The instantiators of the stored tables of the historiques, from their domain's table.
void AjouterInstanciateursHistoriques(std::vector<TInstanciateurTable>& AListe);

}  // namespace calvane
