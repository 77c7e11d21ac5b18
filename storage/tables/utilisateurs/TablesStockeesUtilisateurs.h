#pragma once

#include <vector>

#include "storage/cadre/RuzBaseMrv.h"

namespace calvane {

// The instantiators of the stored tables of the users, from their domain's table.
void AjouterInstanciateursUtilisateurs(std::vector<TInstanciateurTable>& AListe);

}  // namespace calvane
