/*
 * Declares the interface that links a mirror pupil to a grant, from a full row or from two
 * numbers, and removes such links singly or by array.
 */
#pragma once

// The grants of the national pupil database's pupils. The slot numbers travel on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/eleves/TableMrv_RelationBourseEleveGEP.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// Creer takes the pupil before the grant, both plain numbers. Deletion wants the link's own
// number: if Creer for pupil 12 and grant 3 outputs 40, Supprimer takes 40. No entry edits a link,
// so changing a grant means deleting and creating.
#define CALVANE_METHODES_IServiceRelationBourseEleveGEP(M)                                \
  M(void, CreerSurModele, (TypeRelationBourseEleveGEP&, ARelationBourseEleveGEP),         \
    (TSortie<uint32_t>, ANumeroCree))                                                     \
  M(void, Creer, (uint32_t, ANumeroEleveGEP), (uint32_t, ANumeroBourse),                  \
    (TSortie<uint32_t>, ANumeroCree))                                                     \
  M(void, Supprimer, (uint32_t, ANumeroRelationBourseEleveGEP))                           \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauRelations), \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceRelationBourseEleveGEP, ::calvane::IInterface,
                            "{2C226FA9-18F5-4CFC-8A12-68DBA71DA995}",
                            CALVANE_METHODES_IServiceRelationBourseEleveGEP);

// Registers the interface's description; called at start-up.
void EnregistrerServiceRelationBourseEleveGEP();

}  // namespace calvane
