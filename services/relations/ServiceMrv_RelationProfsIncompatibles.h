#pragma once

// The pairs of teachers that must not be timetabled together, each pair in the order given. The
// slot numbers travel on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/professeurs/TableMrv_RelationProfsIncompatibles.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceRelationProfsIncompatibles(M)           \
  M(void, Creer, (uint32_t, ANumeroProf1), (uint32_t, ANumeroProf2),     \
    (TSortie<uint32_t>, ANumeroCree))                                    \
  M(void, Supprimer, (uint32_t, ANumeroRelationProfsIncompatibles))      \
  M(TRef<IResultat>, SupprimerTableau,                                   \
    (const std::vector<uint32_t>&, ATableauRelationsProfsIncompatibles), \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceRelationProfsIncompatibles, ::calvane::IInterface,
                            "{E411D22B-DC32-4BBC-A93F-E15F5C551EE9}",
                            CALVANE_METHODES_IServiceRelationProfsIncompatibles);

}  // namespace calvane
