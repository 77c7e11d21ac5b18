#pragma once

#include <vector>

#include "storage/cadre/RuzBaseMrv.h"

namespace calvane {

// The instantiators of the stored tables of the skills, from their domain's table.
void AjouterInstanciateursCompetences(std::vector<TInstanciateurTable>& AListe);

}  // namespace calvane
