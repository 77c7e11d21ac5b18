/*
 * Declares the remote interface for the links between teachers and subject poles. A link is only
 * created or deleted, so moving a teacher means one of each.
 */
#pragma once

// The subject poles a teacher belongs to. The slot numbers travel on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/professeurs/TableMrv_RelationProfPoleDisciplinaire.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// Creer takes teacher then pole, both uint32_t, so a swap compiles. Deletion takes the link's own
// number, the one Creer hands back, not the teacher's or the pole's.
#define CALVANE_METHODES_IServiceRelationProfPoleDisciplinaire(M)                         \
  M(void, Creer, (uint32_t, ANumeroProf), (uint32_t, ANumeroPole),                        \
    (TSortie<uint32_t>, ANumeroCree))                                                     \
  M(void, Supprimer, (uint32_t, ANumeroRelationProfPoleDisciplinaire))                    \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauRelations), \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceRelationProfPoleDisciplinaire, ::calvane::IInterface,
                            "{CFBA04D8-D7CE-4658-965B-7F4A39F58054}",
                            CALVANE_METHODES_IServiceRelationProfPoleDisciplinaire);

}  // namespace calvane
