#pragma once

#include <vector>

#include "storage/cadre/RuzBaseMrv.h"

namespace calvane {

// The instantiators of the stored tables of the grades and report cards, from their domain's table.
void AjouterInstanciateursNotation(std::vector<TInstanciateurTable>& AListe);

}  // namespace calvane
