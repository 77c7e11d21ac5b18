#pragma once

#include <vector>

#include "storage/tables/InstanciateursTablesMrv.h"

namespace calvane {

// The instantiators of the stored tables of the classes, from their domain's table.
void AjouterInstanciateursClasses(std::vector<TInstanciateurRange>& AListe);

}  // namespace calvane
