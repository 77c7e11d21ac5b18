#pragma once

#include <vector>

#include "storage/cadre/RuzBaseMrv.h"

namespace calvane {

// The instantiators of the stored tables of the classes, from their domain's table.
void AjouterInstanciateursClasses(std::vector<TInstanciateurTable>& AListe);

}  // namespace calvane
