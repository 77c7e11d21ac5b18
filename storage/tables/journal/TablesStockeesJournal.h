#pragma once

#include <vector>

#include "storage/tables/InstanciateursTablesMrv.h"

namespace calvane {

// The instantiators of the stored tables of the base's journal, from their domain's table.
void AjouterInstanciateursJournal(std::vector<TInstanciateurRange>& AListe);

}  // namespace calvane
