#pragma once

#include <vector>

#include "storage/cadre/RuzBaseMrv.h"

namespace calvane {

// The instantiators of the stored tables of the subjects, from their domain's table.
void AjouterInstanciateursMatieres(std::vector<TInstanciateurTable>& AListe);

}  // namespace calvane
