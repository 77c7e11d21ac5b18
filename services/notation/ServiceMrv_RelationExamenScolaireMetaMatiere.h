#pragma once

// The interface is declared with the tables that call it.

#include "storage/tables/niveaux/ServiceRelationExamenScolaireMetaMatiere.h"

namespace calvane {

// Registers the interface's description; called at start-up.
void EnregistrerServiceRelationExamenScolaireMetaMatiere();

}  // namespace calvane
