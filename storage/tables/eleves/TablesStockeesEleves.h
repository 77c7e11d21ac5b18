#pragma once

#include <vector>

#include "storage/tables/InstanciateursTablesMrv.h"

namespace calvane {

// The instantiators of the pupils' lists of values, from their domain's table.
void AjouterInstanciateursEleves(std::vector<TInstanciateurRange>& AListe);

}  // namespace calvane
