#pragma once

#include <vector>

#include "storage/cadre/RuzBaseMrv.h"

namespace calvane {

// The instantiators of the stored tables of the staff, from their domain's table.
void AjouterInstanciateursPersonnels(std::vector<TInstanciateurTable>& AListe);

}  // namespace calvane
