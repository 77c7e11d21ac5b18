#pragma once

#include <vector>

#include "storage/tables/InstanciateursTablesMrv.h"

namespace calvane {

// The instantiators of the stored tables of the homework books, from their domain's table.
void AjouterInstanciateursCahierDeTexte(std::vector<TInstanciateurRange>& AListe);

}  // namespace calvane
