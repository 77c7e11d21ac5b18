#pragma once

#include <vector>

#include "storage/cadre/RuzBaseMrv.h"

namespace calvane {

// The instantiators of the stored tables of the files, from their domain's table.
void AjouterInstanciateursFichiers(std::vector<TInstanciateurTable>& AListe);

}  // namespace calvane
