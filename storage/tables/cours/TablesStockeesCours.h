#pragma once

#include <vector>

#include "storage/cadre/RuzBaseMrv.h"

namespace calvane {

// The instantiators of the stored tables of the courses, from their domain's table.
void AjouterInstanciateursCours(std::vector<TInstanciateurTable>& AListe);

}  // namespace calvane
