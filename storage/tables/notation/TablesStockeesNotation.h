#pragma once

#include <vector>

#include "storage/tables/InstanciateursTablesMrv.h"

namespace calvane {

// The instantiators of the stored tables of the grades and report cards, from their domain's table.
void AjouterInstanciateursNotation(std::vector<TInstanciateurRange>& AListe);

}  // namespace calvane
