#pragma once

#include <vector>

#include "storage/cadre/RuzBaseMrv.h"

namespace calvane {

// The instantiators of the stored tables of the calendar, from their domain's table.
void AjouterInstanciateursCalendrier(std::vector<TInstanciateurTable>& AListe);

}  // namespace calvane
