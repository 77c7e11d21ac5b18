/*
 * Declares the invocable interface that creates one mother-daughter link and deletes one or
 * several. A single macro lists the methods; the interface is declared from it here and
 * implemented from it in the source file, so the two cannot drift apart.
 */
#pragma once

// The links from a mother subject–curriculum relation to its daughters. The slot numbers travel
// on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/niveaux/TableMrv_RelationRelationsMatiereMEF.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// Each entry gives result, name, then one (type, name) pair per parameter. Creer hands back the
// new number through ANumeroCree.
#define CALVANE_METHODES_IServiceRelationRelationsMatiereMEF(M)                           \
  M(void, Creer, (uint32_t, ANumeroRelationMere), (uint32_t, ANumeroRelationFille),       \
    (TSortie<uint32_t>, ANumeroCree))                                                     \
  M(void, Supprimer, (uint32_t, ANumeroRelationRelationsMatiereMEF))                      \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauRelations), \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceRelationRelationsMatiereMEF, ::calvane::IInterface,
                            "{97DC1C6C-3E25-4044-86EC-FD402FA000E6}",
                            CALVANE_METHODES_IServiceRelationRelationsMatiereMEF);

}  // namespace calvane
