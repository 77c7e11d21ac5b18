#pragma once

#include <vector>

#include "storage/cadre/RuzBaseMrv.h"

namespace calvane {

// The instantiators of the stored tables of the groups, from their domain's table.
void AjouterInstanciateursGroupes(std::vector<TInstanciateurTable>& AListe);

}  // namespace calvane
