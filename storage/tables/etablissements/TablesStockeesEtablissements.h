#pragma once

#include <vector>

#include "storage/cadre/RuzBaseMrv.h"

namespace calvane {

// The instantiators of the stored tables of the establishments, from their domain's table.
void AjouterInstanciateursEtablissements(std::vector<TInstanciateurTable>& AListe);

}  // namespace calvane
