/*
 * Declares the invocable interface for forecast teaching services. Services are created from a
 * model record, from curriculum relations for a forecast class, or as children of a father
 * service. Later calls address them by number to change their attributes, durations, parentage,
 * groupings and alignment. Many changes also have an array form, which takes a vector of numbers
 * and an option and returns an IResultat, where the single form returns nothing. The one method
 * list feeds this declaration and the implementation in the .cpp, and its table reaches the
 * registry through EnregistrerServiceServicePrevisionnel.
 */
#pragma once

// The service of next year's forecast teaching services: fathers made from the curricula of a
// forecast class, split into one child per kind of duration, grouped, aligned and given needs.
// The slot numbers travel on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/previsionnel/TableMrv_ServicePrevisionnel.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// ActualisationDuree and its array form take the whole-class, split and reduced durations in that
// order, all of one type, so a swap goes unnoticed by the compiler. CreerFilsEnGroupe describes
// one child and gives its number back, while CreerFilsDePere takes just the service and the manual
// flag and gives back no number. DetacherDAlignement has a flag about keeping teachers;
// DetacherDeSesRegroupements instead takes a set of duration kinds. ForcerDesactivationCrees takes
// a flag and no record number, so its effect is not tied to one given service.
#define CALVANE_METHODES_IServiceServicePrevisionnel(M)                                            \
  M(void, CreerSurModele, (TypeServicePrevisionnel&, AServicePrevisionnel),                        \
    (TSortie<uint32_t>, ANumeroCree))                                                              \
  M(void, CreerFilsEnGroupe, (uint32_t, ANumeroServicePere), (const TypeDuree&, ADuree),           \
    (uint32_t, AEffectif), (TypeGenreDureePrev, AGenreDuree), (bool, ACreationManuelle),           \
    (TSortie<uint32_t>, ANumeroCree))                                                              \
  M(void, CreerSelonRelationMatiereMEFPourClassePrev, (uint32_t, ANumeroRelationMatiereMEF),       \
    (uint32_t, ANumeroClassePrev), (bool, ADesactive), (TSortie<uint32_t>, ANumeroCree))           \
  M(void, ModifierSurModele, (uint32_t, ANumeroServicePrevisionnel),                               \
    (TypeServicePrevisionnel&, AServicePrevisionnel))                                              \
  M(void, ModifierDesactive, (uint32_t, ANumeroServicePrevisionnel), (bool, ADesactive))           \
  M(TRef<IResultat>, ModifierDesactiveTableau, (const std::vector<uint32_t>&, ATableauServices),   \
    (bool, ADesactive), (TypeOptionOperationTableau, AOption))                                     \
  M(void, ModifierAlignementMatierePrevisionnel, (uint32_t, ANumeroServicePrevisionnel),           \
    (uint32_t, ANumeroAlignementMatiere))                                                          \
  M(TRef<IResultat>, ModifierAlignementMatierePrevisionnelTableau,                                 \
    (const std::vector<uint32_t>&, ATableauServices), (uint32_t, ANumeroAlignementMatiere),        \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierDiscipline, (uint32_t, ANumeroServicePrevisionnel),                              \
    (uint32_t, ANumeroDiscipline))                                                                 \
  M(TRef<IResultat>, ModifierDisciplineTableau, (const std::vector<uint32_t>&, ATableauServices),  \
    (uint32_t, ANumeroDiscipline), (TypeOptionOperationTableau, AOption))                          \
  M(void, ModifierEffectif, (uint32_t, ANumeroServicePrevisionnel), (uint32_t, AEffectif))         \
  M(TRef<IResultat>, ModifierEffectifTableau, (const std::vector<uint32_t>&, ATableauServices),    \
    (uint32_t, AEffectif), (TypeOptionOperationTableau, AOption))                                  \
  M(void, ModifierPonderation, (uint32_t, ANumeroServicePrevisionnel),                             \
    (uint32_t, ANumeroPonderation))                                                                \
  M(TRef<IResultat>, ModifierPonderationTableau, (const std::vector<uint32_t>&, ATableauServices), \
    (uint32_t, ANumeroPonderation), (TypeOptionOperationTableau, AOption))                         \
  M(void, ModifierModaliteDElection, (uint32_t, ANumeroServicePrevisionnel),                       \
    (TypeModaliteDElection, AModaliteDElection))                                                   \
  M(void, ModifierMatiere, (uint32_t, ANumeroServicePrevisionnel), (uint32_t, ANumeroMatiere))     \
  M(TRef<IResultat>, ModifierMatiereTableau, (const std::vector<uint32_t>&, ATableauServices),     \
    (uint32_t, ANumeroMatiere), (TypeOptionOperationTableau, AOption))                             \
  M(void, ModifierCreationManuelle, (uint32_t, ANumeroServicePrevisionnel),                        \
    (bool, ACreationManuelle))                                                                     \
  M(TRef<IResultat>, ModifierCreationManuelleTableau,                                              \
    (const std::vector<uint32_t>&, ATableauServices), (bool, ACreationManuelle),                   \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierNombreDeFils, (uint32_t, ANumeroServicePrevisionnel), (uint32_t, ANombreDeFils)) \
  M(void, ActualisationDureeClasseEntiere, (uint32_t, ANumeroServicePrevisionnel),                 \
    (const TypeDuree&, ADureeClasseEntiere))                                                       \
  M(void, ActualisationDureeDedoublee, (uint32_t, ANumeroServicePrevisionnel),                     \
    (const TypeDuree&, ADureeDedoublee))                                                           \
  M(void, ActualisationDureeReduite, (uint32_t, ANumeroServicePrevisionnel),                       \
    (const TypeDuree&, ADureeReduite))                                                             \
  M(void, ActualisationDuree, (uint32_t, ANumeroServicePrevisionnel),                              \
    (const TypeDuree&, ADureeClasse), (const TypeDuree&, ADureeDedoublee),                         \
    (const TypeDuree&, ADureeReduite))                                                             \
  M(void, ModifierPere, (uint32_t, ANumeroServicePrevisionnel), (bool, AEstPere),                  \
    (uint32_t, ANumeroServicePere))                                                                \
  M(void, CreerFilsDePere, (uint32_t, ANumeroServicePrevisionnel), (bool, ACreationManuelle))      \
  M(void, CreerRegroupement, (uint32_t, ANumeroServicePrevisionnel))                               \
  M(void, CreerAlignement, (uint32_t, ANumeroServicePrevisionnel))                                 \
  M(void, SupprimerAlignement, (uint32_t, ANumeroServicePrevisionnel))                             \
  M(void, DetacherDAlignement, (uint32_t, ANumeroServicePrevisionnel),                             \
    (bool, AConserverProfesseurs))                                                                 \
  M(TRef<IResultat>, ActualisationDureeTableau, (const std::vector<uint32_t>&, ATableauServices),  \
    (const TypeDuree&, ADureeClasse), (const TypeDuree&, ADureeDedoublee),                         \
    (const TypeDuree&, ADureeReduite), (TypeOptionOperationTableau, AOption))                      \
  M(TRef<IResultat>, DetacherTableauDAlignement, (const std::vector<uint32_t>&, ATableauServices), \
    (bool, AConserverProfesseurs), (TypeOptionOperationTableau, AOption))                          \
  M(void, CreerSelonRelationClassePrevMEF, (uint32_t, ANumeroRelationClassePrevMEF),               \
    (uint32_t, ANumeroRelationMatiereMEF))                                                         \
  M(void, CreerDeMEFPourClassePrev, (uint32_t, ANumeroMEF), (uint32_t, ANumeroClassePrev))         \
  M(void, ForcerDesactivationCrees, (bool, ADesactivationForcee))                                  \
  M(void, Supprimer, (uint32_t, ANumeroServicePrevisionnel))                                       \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauServices),           \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, DetacherDeSesRegroupements, (uint32_t, ANumeroServicePrevisionnel),                      \
    (TypeGenresDureePrev, AGenresDurees))                                                          \
  M(TRef<IResultat>, DetacherTableauDeSesRegroupements,                                            \
    (const std::vector<uint32_t>&, ATableauServices), (TypeGenresDureePrev, AGenresDurees),        \
    (TypeOptionOperationTableau, AOption))
// Keep comments out of the list above: a line ending in a backslash is joined to the next before
// comments are removed, so a // there would swallow the entries that follow. A parameter type with
// a bare comma, such as std::map<int, int>, would not survive either, because the preprocessor
// would read its pair as three arguments; an alias avoids that. A method added to the list also
// has to be given a body in every class that implements the interface, and its place among the
// entries matters because slot numbers are shared with the other end.
CALVANE_INTERFACE_INVOCABLE(IServiceServicePrevisionnel, ::calvane::IInterface,
                            "{76FC294B-8092-464C-A53E-8FBB0F46B77B}",
                            CALVANE_METHODES_IServiceServicePrevisionnel);

// Registers the interface's description; called at start-up.
void EnregistrerServiceServicePrevisionnel();

}  // namespace calvane
