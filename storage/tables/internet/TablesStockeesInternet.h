#pragma once

#include <vector>

#include "storage/cadre/RuzBaseMrv.h"

namespace calvane {

// The instantiators of the stored tables of the web spaces, from their domain's table.
void AjouterInstanciateursInternet(std::vector<TInstanciateurTable>& AListe);

}  // namespace calvane
