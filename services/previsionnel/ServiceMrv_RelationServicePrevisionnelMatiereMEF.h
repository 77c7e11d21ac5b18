#pragma once

// The subject–curriculum relations a forecast teaching service is made from. The slot numbers
// travel on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/previsionnel/TableMrv_RelationServicePrevisionnelMatiereMEF.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceRelationServicePrevisionnelMatiereMEF(M)                       \
  M(void, Creer, (uint32_t, ANumeroServicePrev), (uint32_t, ANumeroRelationMatiereMEF),         \
    (TSortie<uint32_t>, ANumeroCree))                                                           \
  M(void, ModifierServicePrev, (uint32_t, ANumeroRelationServicePrevisionnelMatiereMEF),        \
    (uint32_t, ANumeroService))                                                                 \
  M(void, ModifierRelationMatiereMEF, (uint32_t, ANumeroRelationServicePrevisionnelMatiereMEF), \
    (uint32_t, ANumeroRelationMatiereMEF))                                                      \
  M(void, Supprimer, (uint32_t, ANumeroRelationServicePrevisionnelMatiereMEF))                  \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauRelations),       \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceRelationServicePrevisionnelMatiereMEF, ::calvane::IInterface,
                            "{1A5676DC-6C76-4DD5-B87B-CEBB1AE3B0AB}",
                            CALVANE_METHODES_IServiceRelationServicePrevisionnelMatiereMEF);

}  // namespace calvane
