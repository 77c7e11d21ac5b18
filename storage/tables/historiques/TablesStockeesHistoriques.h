#pragma once

#include <vector>

#include "storage/cadre/RuzBaseMrv.h"

namespace calvane {

// The instantiators of the stored tables of the past years, from their domain's table.
void AjouterInstanciateursHistoriques(std::vector<TInstanciateurTable>& AListe);

}  // namespace calvane
