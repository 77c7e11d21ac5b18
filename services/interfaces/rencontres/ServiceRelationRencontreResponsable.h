/*
 * Lists four operations on the rows that tie a guardian to a meeting, and turns that list into an
 * invocable interface. Creer hands back the number of the new row. The other calls take that
 * number, or many of them, to change the guardian or delete the row.
 */
#pragma once

// The guardians invited to a parents' meeting. The slot numbers travel on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/rencontres/TableMrv_RelationRencontreResponsable.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// No entry states a number, so its place in the list decides it. An entry put before Supprimer
// would move that one from third to fourth; additions go at the end.
#define CALVANE_METHODES_IServiceRelationRencontreResponsable(M)                \
  M(void, Creer, (uint32_t, ANumeroRencontre), (uint32_t, ANumeroResponsable),  \
    (TSortie<uint32_t>, ANumeroCree))                                           \
  M(void, ModifierResponsable, (uint32_t, ANumeroRelationRencontreResponsable), \
    (uint32_t, ANumeroResponsable))                                             \
  M(void, Supprimer, (uint32_t, ANumeroRelationRencontreResponsable))           \
  M(TRef<IResultat>, SupprimerTableau,                                          \
    (const std::vector<uint32_t>&, ATableauRelationsRencontreResponsable),      \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceRelationRencontreResponsable, ::calvane::IInterface,
                            "{B91CA82F-D002-4E66-ABA2-728C4C6BC45C}",
                            CALVANE_METHODES_IServiceRelationRencontreResponsable);

// Registers the interface's description; called at start-up.
void EnregistrerServiceRelationRencontreResponsable();

}  // namespace calvane
