#pragma once

// The splits of the forecast teachers: a group row and the rows it is split into. The slot
// numbers travel on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/previsionnel/TableMrv_RelationProfesseurPrevisionnel.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceRelationProfesseurPrevisionnel(M)                               \
  M(void, Creer, (uint32_t, ANumeroPere), (uint32_t, ANumeroFils), (TSortie<uint32_t>, ANumeroCree)) \
  M(void, Supprimer, (uint32_t, ANumeroRelationProfesseurPrevisionnel),                         \
    (bool, ASupprimerProfPereSiBesoin))                                                         \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauRelations),       \
    (bool, ASupprimerProfPereSiBesoin), (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceRelationProfesseurPrevisionnel, ::calvane::IInterface,
                            "{69B556DE-F65D-4E80-9695-06D8325061A6}",
                            CALVANE_METHODES_IServiceRelationProfesseurPrevisionnel);

}  // namespace calvane
