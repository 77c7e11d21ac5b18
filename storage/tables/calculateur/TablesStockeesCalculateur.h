#pragma once

#include <vector>

#include "storage/cadre/RuzBaseMrv.h"

namespace calvane {

// The instantiators of the stored tables of the timetable calculator, from their domain's table.
void AjouterInstanciateursCalculateur(std::vector<TInstanciateurTable>& AListe);

}  // namespace calvane
