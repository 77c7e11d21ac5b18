#pragma once

#include <vector>

#include "storage/cadre/RuzBaseMrv.h"

namespace calvane {

// The instantiators of the stored tables of the guidance, from their domain's table.
void AjouterInstanciateursOrientation(std::vector<TInstanciateurTable>& AListe);

}  // namespace calvane
