#pragma once

#include <vector>

#include "storage/cadre/RuzBaseMrv.h"

namespace calvane {

// The instantiators of the stored tables of the letters, from their domain's table.
void AjouterInstanciateursCourriers(std::vector<TInstanciateurTable>& AListe);

}  // namespace calvane
