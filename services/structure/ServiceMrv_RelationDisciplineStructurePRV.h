#pragma once

// The teaching discipline set for one class or group of a forecast structure. The slot numbers
// travel on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/previsionnel/TableMrv_RelationDisciplineStructurePRV.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "services/cours/NumeroArticleParametre.h"

namespace calvane {

#define CALVANE_METHODES_IServiceRelationDisciplineStructurePRV(M)                                 \
  M(void, Creer, (uint32_t, ANumeroStructure), (uint32_t, AIndiceStructure),                       \
    (uint32_t, ANumeroDiscipline), (TypeGenreStructure, AGenreStructure),                          \
    (TSortie<uint32_t>, ANumeroCree))                                                              \
  M(void, ModifierDiscipline, (uint32_t, ANumeroRelationDisciplineStructurePRV),                   \
    (uint32_t, ANumeroDiscipline))                                                                 \
  M(TRef<IResultat>, ModifierDisciplineTableau, (const std::vector<uint32_t>&, ATableauRelations), \
    (uint32_t, ANumeroDiscipline), (TypeOptionOperationTableau, AOption))                          \
  M(void, Supprimer, (uint32_t, ANumeroRelationDisciplineStructurePRV))                            \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauRelations),          \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceRelationDisciplineStructurePRV, ::calvane::IInterface,
                            "{5D8ABAA7-A238-4B6A-9607-B008E95CB508}",
                            CALVANE_METHODES_IServiceRelationDisciplineStructurePRV);

// Its parameters that carry row numbers, in the order of the method list.
const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceRelationDisciplineStructurePRV();

// Registers the interface's description; called at start-up.
void EnregistrerServiceRelationDisciplineStructurePRV();

}  // namespace calvane
