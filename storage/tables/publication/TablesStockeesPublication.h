#pragma once

#include <vector>

#include "storage/cadre/RuzBaseMrv.h"

namespace calvane {

// The instantiators of the stored tables of the publication on the web, from their domain's table.
void AjouterInstanciateursPublication(std::vector<TInstanciateurTable>& AListe);

}  // namespace calvane
