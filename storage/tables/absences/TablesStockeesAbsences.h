#pragma once

#include <vector>

#include "storage/cadre/RuzBaseMrv.h"

namespace calvane {

// The instantiators of the stored tables of the absences, from their domain's table.
void AjouterInstanciateursAbsences(std::vector<TInstanciateurTable>& AListe);

}  // namespace calvane
