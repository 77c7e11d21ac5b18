#pragma once

#include <vector>

#include "storage/cadre/RuzBaseMrv.h"

namespace calvane {

// The instantiators of the stored tables of the school life, from their domain's table.
void AjouterInstanciateursVieScolaire(std::vector<TInstanciateurTable>& AListe);

}  // namespace calvane
