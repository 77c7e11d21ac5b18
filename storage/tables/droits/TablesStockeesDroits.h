#pragma once

#include <vector>

#include "storage/cadre/RuzBaseMrv.h"

namespace calvane {

// The instantiators of the stored tables of the rights, from their domain's table.
void AjouterInstanciateursDroits(std::vector<TInstanciateurTable>& AListe);

}  // namespace calvane
