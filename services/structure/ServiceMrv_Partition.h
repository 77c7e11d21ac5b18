#pragma once

// The partitions of a class: the ways it is cut into parts. The partitions that have parts are
// coloured alternately. The slot numbers travel on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/classes/TableMrv_Partition.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/professeurs/ServiceMrv_Professeur.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/interfaces/classes/ServicePartition.h"

namespace calvane {

// The two colours the partitions of a class take in turn.
inline constexpr TColor kCouleurPartiesPaire = 0x800080;
inline constexpr TColor kCouleurPartiesImpaire = 0xFFFF80;

// IServicePartition is declared below the course services (services/interfaces/classes/ServicePartition.h).

// Its parameters that carry row numbers, in the order of the method list.
const std::vector<TNumeroArticleParametre>& NumerosArticlesServicePartition();

// Registers the interface's description; called at start-up.
void EnregistrerServicePartition();

}  // namespace calvane
