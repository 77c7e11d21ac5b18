/*
 * Declares the invocable interface that makes and deletes links between a pupil and a group, from
 * one method list that the source file expands again to implement it.
 */
#pragma once

// The groups of the national pupil database's pupils. The slot numbers travel on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/gep/TableMrv_RelationGroupeEleveGEP.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// No entry carries a number, so its slot can only come from its place here: an entry added in the
// middle shifts those after it. In Creer the pupil comes before the group, and as both are
// uint32_t a swap still compiles.
#define CALVANE_METHODES_IServiceRelationGroupeEleveGEP(M)                                \
  M(void, CreerSurModele, (TypeRelationGroupeEleveGEP&, ARelationGroupeEleveGEP),         \
    (TSortie<uint32_t>, ANumeroCree))                                                     \
  M(void, Creer, (uint32_t, ANumeroEleveGEP), (uint32_t, ANumeroGroupeGEP),               \
    (TSortie<uint32_t>, ANumeroCree))                                                     \
  M(void, Supprimer, (uint32_t, ANumeroRelationGroupeEleveGEP))                           \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauRelations), \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceRelationGroupeEleveGEP, ::calvane::IInterface,
                            "{627D5B76-A349-42CC-8552-18D5E3E7C081}",
                            CALVANE_METHODES_IServiceRelationGroupeEleveGEP);

// Registers the interface's description; called at start-up.
void EnregistrerServiceRelationGroupeEleveGEP();

}  // namespace calvane
