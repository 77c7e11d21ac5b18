/*
 * Declares the invocable interface that creates, alters, activates and deletes the relations
 * between subjects and curricula. A relation is addressed by its number, and the records it refers
 * to, such as a discipline or a weighting, are passed by number too. Some entries reach past the
 * relation itself, to the forecast structures and services that go with it. One method list drives
 * both this declaration and the implementation in the .cpp. Its table becomes known to the
 * registry through EnregistrerServiceRelationMatiereMEF.
 */
#pragma once

// The subjects of a curriculum, with the durations and head-counts the next year's forecast
// takes from them. The slot numbers travel on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/niveaux/TableMrv_RelationMatiereMEF.h"
#include "schooldata/previsionnel/TableMrv_ServicePrevisionnel.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// Array forms exist for weighting, discipline, both head-counts, activation and deletion, but not
// for the subject, the election mode, the parent relation or the durations, which are set one
// relation at a time. CreerSiNecessaireStructurePRVPourDureesDuGenre takes TypeGenresDureePrev
// while ActualiserDureeDesStructuresPRV takes TypeGenreDureePrev: one letter separates two
// different types. SupprimerServicesPrevisionnel expects the number of the relation, not of a
// service. CreerManuelle accepts several curricula at once and has no output parameter, so the
// caller does not get the created numbers back from it.
#define CALVANE_METHODES_IServiceRelationMatiereMEF(M)                                             \
  M(void, CreerSurModele, (TypeRelationMatiereMEF&, ARelationMatiereMEF),                          \
    (TSortie<uint32_t>, ANumeroCree))                                                              \
  M(void, Creer, (uint32_t, ANumeroRelationMere), (uint32_t, ANumeroMatiere),                      \
    (uint32_t, ANumeroMEF), (bool, ADepuisGEP), (uint32_t, ANumeroEtablissement),                  \
    (TSortie<uint32_t>, ANumeroCree))                                                              \
  M(void, CreerUnSousService, (uint32_t, ANumeroRelationMere), (TSortie<uint32_t>, ANumeroCree))   \
  M(void, ModifierSurModele, (uint32_t, ANumeroRelationMatiereMEF),                                \
    (TypeRelationMatiereMEF&, ARelationMatiereMEF))                                                \
  M(void, ModifierMatiere, (uint32_t, ANumeroRelationMatiereMEF), (uint32_t, ANumeroMatiere))      \
  M(void, ModifierPonderation, (uint32_t, ANumeroRelationMatiereMEF),                              \
    (uint32_t, ANumeroPonderation))                                                                \
  M(TRef<IResultat>, ModifierPonderationTableau,                                                   \
    (const std::vector<uint32_t>&, ATableauRelations), (uint32_t, ANumeroPonderation),             \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierDiscipline, (uint32_t, ANumeroRelationMatiereMEF),                               \
    (uint32_t, ANumeroDiscipline))                                                                 \
  M(TRef<IResultat>, ModifierDisciplineTableau, (const std::vector<uint32_t>&, ATableauRelations), \
    (uint32_t, ANumeroDiscipline), (TypeOptionOperationTableau, AOption))                          \
  M(void, ModifierModaliteDElection, (uint32_t, ANumeroRelationMatiereMEF),                        \
    (TypeModaliteDElection, AModaliteDElection))                                                   \
  M(void, ModifierEffectif, (uint32_t, ANumeroRelationMatiereMEF), (uint32_t, AEffectif))          \
  M(TRef<IResultat>, ModifierEffectifTableau, (const std::vector<uint32_t>&, ATableauRelations),   \
    (uint32_t, AEffectif), (TypeOptionOperationTableau, AOption))                                  \
  M(void, ModifierEffectifParGroupe, (uint32_t, ANumeroRelationMatiereMEF),                        \
    (uint32_t, AEffectifParGroupe))                                                                \
  M(TRef<IResultat>, ModifierEffectifParGroupeTableau,                                             \
    (const std::vector<uint32_t>&, ATableauRelations), (uint32_t, AEffectifParGroupe),             \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierDureeMinimum, (uint32_t, ANumeroRelationMatiereMEF),                             \
    (const TypeDuree&, ADureeMinimum))                                                             \
  M(void, ModifierDureeMaximum, (uint32_t, ANumeroRelationMatiereMEF),                             \
    (const TypeDuree&, ADureeMaximum))                                                             \
  M(void, ModifierDureeDedoublee, (uint32_t, ANumeroRelationMatiereMEF),                           \
    (const TypeDuree&, ADureeDedoublee))                                                           \
  M(void, ModifierDureeClasseEtablissement, (uint32_t, ANumeroRelationMatiereMEF),                 \
    (const TypeDuree&, ADuree))                                                                    \
  M(void, ModifierDureeDedoubleeEtablissement, (uint32_t, ANumeroRelationMatiereMEF),              \
    (const TypeDuree&, ADuree))                                                                    \
  M(void, ModifierDureeReduiteEtablissement, (uint32_t, ANumeroRelationMatiereMEF),                \
    (const TypeDuree&, ADuree))                                                                    \
  M(void, CreerSiNecessaireStructurePRVPourDureesDuGenre, (uint32_t, ANumeroRelationMatiereMEF),   \
    (TypeGenresDureePrev, AGenresDureePrev))                                                       \
  M(void, CreerStructurePRVEtServicesPrevisionnels, (uint32_t, ANumeroRelationMatiereMEF))         \
  M(void, ModifierRelationMere, (uint32_t, ANumeroRelationMatiereMEF),                             \
    (uint32_t, ANumeroRelationMere))                                                               \
  M(void, ActualiserDureeDesStructuresPRV, (uint32_t, ANumeroRelationMatiereMEF),                  \
    (TypeGenreDureePrev, AGenreDuree), (const TypeDuree&, ADuree))                                 \
  M(void, GererActivation, (uint32_t, ANumeroRelationMatiereMEF), (bool, AActive))                 \
  M(TRef<IResultat>, GererActivationTableau, (const std::vector<uint32_t>&, ATableauRelations),    \
    (bool, AActive), (TypeOptionOperationTableau, AOption))                                        \
  M(void, CreerManuelle, (uint32_t, ANumeroMatiere), (const std::vector<uint32_t>&, ATableauMEF))  \
  M(void, Supprimer, (uint32_t, ANumeroRelationMatiereMEF))                                        \
  M(void, SupprimerServicesPrevisionnel, (uint32_t, ANumeroRelationMatiereMEF))                    \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauRelations),          \
    (TypeOptionOperationTableau, AOption))
// The list carries no explicit slot numbers, so treat the order of its entries as part of the wire
// contract: inserting, removing or moving one can shift those after it for a peer built with the
// old list. Changing a parameter's type needs the same care, since both ends must agree on it. The
// identifier string belongs to this interface alone; a new interface modelled on this block needs
// its own.
CALVANE_INTERFACE_INVOCABLE(IServiceRelationMatiereMEF, ::calvane::IInterface,
                            "{9DBEB487-DF9B-487C-8907-AE668991927B}",
                            CALVANE_METHODES_IServiceRelationMatiereMEF);

// Registers the interface's description; called at start-up.
void EnregistrerServiceRelationMatiereMEF();

}  // namespace calvane
