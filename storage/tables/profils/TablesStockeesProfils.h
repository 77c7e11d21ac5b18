#pragma once

#include <vector>

#include "storage/cadre/RuzBaseMrv.h"

namespace calvane {

// The instantiators of the stored tables of the rights profiles, from their domain's table.
void AjouterInstanciateursProfils(std::vector<TInstanciateurTable>& AListe);

}  // namespace calvane
