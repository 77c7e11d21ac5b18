#pragma once

#include <vector>

#include "storage/cadre/RuzBaseMrv.h"

namespace calvane {

// The instantiators of the stored tables of the base's journal, from their domain's table.
void AjouterInstanciateursJournal(std::vector<TInstanciateurTable>& AListe);

}  // namespace calvane
