#pragma once

#include <vector>

#include "storage/cadre/RuzBaseMrv.h"

namespace calvane {

// The instantiators of the earlier years' stored table, from its domain's table.
void AjouterInstanciateursAnnee(std::vector<TInstanciateurTable>& AListe);

}  // namespace calvane
