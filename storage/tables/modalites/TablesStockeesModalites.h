#pragma once

#include <vector>

#include "storage/cadre/RuzBaseMrv.h"

namespace calvane {

// The instantiators of the stored tables of the modalities, from their domain's table.
void AjouterInstanciateursModalites(std::vector<TInstanciateurTable>& AListe);

}  // namespace calvane
