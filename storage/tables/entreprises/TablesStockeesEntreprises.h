#pragma once

#include <vector>

#include "storage/cadre/RuzBaseMrv.h"

namespace calvane {

// The instantiators of the stored tables of the firms, from their domain's table.
void AjouterInstanciateursEntreprises(std::vector<TInstanciateurTable>& AListe);

}  // namespace calvane
