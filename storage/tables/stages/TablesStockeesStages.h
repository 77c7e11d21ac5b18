#pragma once

#include <vector>

#include "storage/cadre/RuzBaseMrv.h"

namespace calvane {

// The instantiators of the stored tables of the internships, from their domain's table.
void AjouterInstanciateursStages(std::vector<TInstanciateurTable>& AListe);

}  // namespace calvane
