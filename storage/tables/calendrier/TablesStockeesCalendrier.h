#pragma once

#include <vector>

#include "storage/tables/InstanciateursTablesMrv.h"

namespace calvane {

// The instantiators of the stored tables of the calendar, from their domain's table.
void AjouterInstanciateursCalendrier(std::vector<TInstanciateurRange>& AListe);

}  // namespace calvane
