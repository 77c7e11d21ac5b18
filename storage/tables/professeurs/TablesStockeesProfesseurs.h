#pragma once

#include <vector>

#include "storage/cadre/RuzBaseMrv.h"

namespace calvane {

// The instantiators of the stored tables of the teachers, from their domain's table.
void AjouterInstanciateursProfesseurs(std::vector<TInstanciateurTable>& AListe);

}  // namespace calvane
