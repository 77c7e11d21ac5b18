#pragma once

#include <vector>

#include "storage/cadre/RuzBaseMrv.h"

namespace calvane {

// The instantiators of the stored tables of the report cards, from their domain's table.
void AjouterInstanciateursReleves(std::vector<TInstanciateurTable>& AListe);

}  // namespace calvane
