#pragma once

#include <vector>

#include "storage/cadre/RuzBaseMrv.h"

namespace calvane {

// The instantiators of the stored tables of the guardians, from their domain's table.
void AjouterInstanciateursResponsables(std::vector<TInstanciateurTable>& AListe);

}  // namespace calvane
