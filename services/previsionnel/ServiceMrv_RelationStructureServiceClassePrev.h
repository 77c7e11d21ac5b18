#pragma once

// The forecast teaching services a need of the forecast classes serves. The slot numbers travel
// on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/previsionnel/TableMrv_RelationStructureServiceClassePrev.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceRelationStructureServiceClassePrev(M)              \
  M(void, CreerSurModele,                                                           \
    (TypeRelationStructureServiceClassePrev&, ARelationStructureServiceClassePrev), \
    (TSortie<uint32_t>, ANumeroCree))                                               \
  M(void, Creer, (uint32_t, ANumeroStructure), (uint32_t, ANumeroService),          \
    (TSortie<uint32_t>, ANumeroCree))                                               \
  M(void, Supprimer, (uint32_t, ANumeroRelationStructureServiceClassePrev))         \
  M(TRef<IResultat>, SupprimerTableau,                                              \
    (const std::vector<uint32_t>&, ATableauRelationsStructureServiceClassePrev),    \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceRelationStructureServiceClassePrev, ::calvane::IInterface,
                            "{94591D7B-16ED-42D3-9B13-E735F6F0EE61}",
                            CALVANE_METHODES_IServiceRelationStructureServiceClassePrev);

}  // namespace calvane
