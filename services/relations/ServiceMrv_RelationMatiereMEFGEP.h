/*
 * Declares the invocable interface for the links between subjects and national curricula. One
 * macro lists the methods with their parameters, and both the declaration below and the source
 * file that implements the interface expand it, so the two cannot drift apart.
 */
#pragma once

// The subjects of a national curriculum, with their weekly durations and election mode. The slot
// numbers travel on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/niveaux/TableMrv_RelationMatiereMEFGEP.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// An entry gives M the return type, the name, then one parenthesised type and name per parameter;
// TSortie marks a value handed back to the caller. Keep the order, because the slots follow from
// it: an entry inserted before ModifierMatiere would shift that method and the eight after it.
// Every line but the last needs its backslash.
#define CALVANE_METHODES_IServiceRelationMatiereMEFGEP(M)                                          \
  M(void, CreerSurModele, (TypeRelationMatiereMEFGEP&, ARelationMatiereMEFGEP),                    \
    (TSortie<uint32_t>, ANumeroCree))                                                              \
  M(void, Creer, (uint32_t, ANumeroMatiereGEP), (uint32_t, ANumeroMEFGEP),                         \
    (TypeModaliteDElection, AModaliteDElection), (TSortie<uint32_t>, ANumeroCree))                 \
  M(void, ModifierMatiere, (uint32_t, ANumeroRelationMatiereMEFGEP),                               \
    (uint32_t, ANumeroMatiereGEP))                                                                 \
  M(TRef<IResultat>, ModifierMatiereTableau,                                                       \
    (const std::vector<uint32_t>&, ATableauRelationsMatiereMEFGEP), (uint32_t, ANumeroMatiereGEP), \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierDureeService, (uint32_t, ANumeroRelationMatiereMEFGEP),                          \
    (uint32_t, ADureeService))                                                                     \
  M(void, ModifierDureeMinimum, (uint32_t, ANumeroRelationMatiereMEFGEP),                          \
    (uint32_t, ADureeMinimum))                                                                     \
  M(void, ModifierDureeMaximum, (uint32_t, ANumeroRelationMatiereMEFGEP),                          \
    (uint32_t, ADureeMaximum))                                                                     \
  M(void, ModifierDureeDedoublee, (uint32_t, ANumeroRelationMatiereMEFGEP),                        \
    (uint32_t, ADureeDedoublee))                                                                   \
  M(void, ModifierModaliteDElection, (uint32_t, ANumeroRelationMatiereMEFGEP),                     \
    (TypeModaliteDElection, AModaliteDElection))                                                   \
  M(void, Supprimer, (uint32_t, ANumeroRelationMatiereMEFGEP))                                     \
  M(TRef<IResultat>, SupprimerTableau,                                                             \
    (const std::vector<uint32_t>&, ATableauRelationsMatiereMEFGEP),                                \
    (TypeOptionOperationTableau, AOption))
// The list is passed by name, without arguments, so the declaring macro chooses what M does with
// the entries. The braced string identifies the interface and must stay unique to it.
CALVANE_INTERFACE_INVOCABLE(IServiceRelationMatiereMEFGEP, ::calvane::IInterface,
                            "{DC48D1B2-1B29-4F97-BD6A-89CBC8A5CF6B}",
                            CALVANE_METHODES_IServiceRelationMatiereMEFGEP);

}  // namespace calvane
