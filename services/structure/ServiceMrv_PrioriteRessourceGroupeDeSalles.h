#pragma once

// For a group of rooms, the ordered teachers and classes that have priority on it. The slot
// numbers travel on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/ressources/GenreRessource.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/interfaces/salles/ServicePrioriteRessourceGroupeDeSalles.h"

namespace calvane {

// IServicePrioriteRessourceGroupeDeSalles is declared below the course services (services/interfaces/salles/ServicePrioriteRessourceGroupeDeSalles.h).

// Its parameters that carry row numbers, in the order of the method list.
const std::vector<TNumeroArticleParametre>& NumerosArticlesServicePrioriteRessourceGroupeDeSalles();

// Registers the interface's description; called at start-up.
void EnregistrerServicePrioriteRessourceGroupeDeSalles();

}  // namespace calvane
