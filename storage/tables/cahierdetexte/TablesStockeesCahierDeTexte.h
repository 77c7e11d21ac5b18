#pragma once

#include <vector>

#include "storage/cadre/RuzBaseMrv.h"

namespace calvane {

// The instantiators of the stored tables of the homework books, from their domain's table.
void AjouterInstanciateursCahierDeTexte(std::vector<TInstanciateurTable>& AListe);

}  // namespace calvane
