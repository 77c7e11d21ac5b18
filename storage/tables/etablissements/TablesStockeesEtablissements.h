#pragma once

#include <vector>

#include "storage/tables/InstanciateursTablesMrv.h"

namespace calvane {

// The instantiators of the stored tables of the establishments, from their domain's table.
void AjouterInstanciateursEtablissements(std::vector<TInstanciateurRange>& AListe);

}  // namespace calvane
