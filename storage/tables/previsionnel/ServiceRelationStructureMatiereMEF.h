/*
 * Declares the invocable interface for the links between a forecast structure and the subject and
 * curriculum relations it covers. Either end of a link can be pointed elsewhere, and a link can be
 * detached from its structure or deleted, singly or in bulk.
 */
#pragma once

// The subject–curriculum relations a forecast structure covers. The slot numbers travel on
// the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/previsionnel/TableMrv_RelationStructureMatiereMEF.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// Apart from Creer, which takes the numbers of the two ends, entries address the link by its own
// number, or by a vector of such numbers. In ModifierStructure the link comes first and the
// structure second, both uint32_t, so the compiler cannot catch a swap. DetacherStructure likewise
// expects the link's number, not the structure's.
#define CALVANE_METHODES_IServiceRelationStructureMatiereMEF(M)                                    \
  M(void, Creer, (uint32_t, ANumeroStructure), (uint32_t, ANumeroRelation),                        \
    (TSortie<uint32_t>, ANumeroCree))                                                              \
  M(void, DetacherStructure, (uint32_t, ANumeroRelationStructureMatiereMEF))                       \
  M(void, ModifierStructure, (uint32_t, ANumeroRelationStructureMatiereMEF),                       \
    (uint32_t, ANumeroStructure))                                                                  \
  M(void, ModifierRelationMatiereMEF, (uint32_t, ANumeroRelationStructureMatiereMEF),              \
    (uint32_t, ANumeroRelationMatiereMEF))                                                         \
  M(TRef<IResultat>, DetacherStructuresTableau, (const std::vector<uint32_t>&, ATableauRelations), \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, Supprimer, (uint32_t, ANumeroRelationStructureMatiereMEF))                               \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauRelations),          \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceRelationStructureMatiereMEF, ::calvane::IInterface,
                            "{93E9A5B1-D0B6-4D05-B4F2-697FB2806350}",
                            CALVANE_METHODES_IServiceRelationStructureMatiereMEF);

}  // namespace calvane
