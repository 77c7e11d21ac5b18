#pragma once

#include <vector>

#include "storage/cadre/RuzBaseMrv.h"

namespace calvane {

// The instantiators of the pupils' lists of values, from their domain's table.
void AjouterInstanciateursEleves(std::vector<TInstanciateurTable>& AListe);

}  // namespace calvane
