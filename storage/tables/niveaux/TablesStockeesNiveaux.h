#pragma once

#include <vector>

#include "storage/cadre/RuzBaseMrv.h"

namespace calvane {

// The instantiators of the stored tables of the levels, from their domain's table.
void AjouterInstanciateursNiveaux(std::vector<TInstanciateurTable>& AListe);

}  // namespace calvane
