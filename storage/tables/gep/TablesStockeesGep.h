#pragma once

#include <vector>

#include "storage/cadre/RuzBaseMrv.h"

namespace calvane {

// The instantiators of the stored tables of the national database's mirror, from their domain's
// table.
void AjouterInstanciateursGep(std::vector<TInstanciateurTable>& AListe);

}  // namespace calvane
