#pragma once

// The parts of a class, each in a partition. A new part is linked to the parts of the class's
// other partitions. The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/professeurs/ServiceMrv_Professeur.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "services/cours/NumeroArticleParametre.h"
#include "storage/tables/classes/ServicePartieDeClasse.h"

namespace calvane {

// IServicePartieDeClasse is declared below the course services (storage/tables/classes/ServicePartieDeClasse.h).

// Whether a generated part may carry that generation value (a subject: whether it is live).
bool ValeurGenerationValide(TypeGenreGenerationAutomatiquePartie AGenre, uint32_t AValeur,
                            bool AMatiereExiste);

// Its parameters that carry row numbers, in the order of the method list.
const std::vector<TNumeroArticleParametre>& NumerosArticlesServicePartieDeClasse();

// Registers the interface's description; called at start-up.
void EnregistrerServicePartieDeClasse();

}  // namespace calvane
