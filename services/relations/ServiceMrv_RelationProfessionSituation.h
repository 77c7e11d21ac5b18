/*
 * Declares an invocable service that creates a link between a situation and a profession, then
 * deletes links singly or as a table. One macro list feeds both the declaration here and the
 * implementation in the .cpp.
 */
#pragma once

// The links of professions to situations. The slot numbers travel on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/responsables/TableMrv_RelationProfessionSituation.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// Creer takes the situation first and the profession second; both are plain uint32_t, so swapped
// arguments would still compile.
#define CALVANE_METHODES_IServiceRelationProfessionSituation(M)                           \
  M(void, Creer, (uint32_t, ANumeroSituation), (uint32_t, ANumeroProfession),             \
    (TSortie<uint32_t>, ANumeroCree))                                                     \
  M(void, Supprimer, (uint32_t, ANumeroRelationProfessionSituation))                      \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauRelations), \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceRelationProfessionSituation, ::calvane::IInterface,
                            "{9097993C-1D4B-4877-A2B8-B70A0404BB63}",
                            CALVANE_METHODES_IServiceRelationProfessionSituation);

}  // namespace calvane
