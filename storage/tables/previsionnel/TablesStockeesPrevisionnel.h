#pragma once

#include <vector>

#include "storage/cadre/RuzBaseMrv.h"

namespace calvane {

// The instantiators of the stored tables of the forecast, from their domain's table.
void AjouterInstanciateursPrevisionnel(std::vector<TInstanciateurTable>& AListe);

}  // namespace calvane
