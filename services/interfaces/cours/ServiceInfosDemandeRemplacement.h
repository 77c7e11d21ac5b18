/*
 * Declares the interface around a single method list, used here for the declaration and again in
 * the .cpp for the implementation, so the two cannot drift apart. A caller creates a row from
 * separate values or from a filled record, receives its number through an output argument and
 * names the row by that number in later changes and deletions. The methods on one row return
 * nothing, while the two that take an array of numbers return a result and are steered by an
 * option.
 */
#pragma once

// The replacement requests of cancelled courses: per cancellation and week, the teachers asked
// to stand in and the letter each was sent. Declared here so that the cancellations, the sent
// letters and the teachers' deletion reach it. The slot numbers travel on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/cours/TableMrv_InfosDemandeRemplacement.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// An entry gives the return type, the method name, then one parenthesised pair of type and name
// per argument. No entry states a slot number, so it can only come from the order: a method
// inserted after Creer would shift CreerSurModele and everything below it, and a peer built with
// the former order would reach the wrong method. ModifierSinonCreerSurModele has an output number
// because it may end in a creation.
#define CALVANE_METHODES_IServiceInfosDemandeRemplacement(M)                                      \
  M(void, Creer, (uint32_t, ANumeroAnnulation), (uint32_t, ASemaineRemplacement),                 \
    (uint32_t, ANumeroProfesseur), (bool, AEstProfesseurExclu), (uint32_t, ANumeroLettreEnvoyee), \
    (TSortie<uint32_t>, ANumeroCree))                                                             \
  M(void, CreerSurModele, (TypeInfosDemandeRemplacement&, AInfosDemandeRemplacement),             \
    (TSortie<uint32_t>, ANumeroCree))                                                             \
  M(void, ModifierSurModele, (uint32_t, ANumeroInfosDemandeRemplacement),                         \
    (TypeInfosDemandeRemplacement&, AInfosDemandeRemplacement))                                   \
  M(void, ModifierSinonCreerSurModele, (uint32_t, ANumeroInfosDemandeRemplacement),               \
    (TypeInfosDemandeRemplacement&, AInfosDemandeRemplacement),                                   \
    (TSortie<uint32_t>, ANumeroInfosDemandeRemplacementCree))                                     \
  M(void, ModifierEstProfesseurExclu, (uint32_t, ANumeroInfosDemandeRemplacement),                \
    (bool, AEstProfesseurExclu))                                                                  \
  M(void, ModifierLettreEnvoyee, (uint32_t, ANumeroInfosDemandeRemplacement),                     \
    (uint32_t, ANumeroLettreEnvoyee))                                                             \
  M(TRef<IResultat>, ModifierLettreEnvoyeeTableau,                                                \
    (const std::vector<uint32_t>&, ATableauInfosDemandesRemplacement),                            \
    (uint32_t, ANumeroLettreEnvoyee), (TypeOptionOperationTableau, AOption))                      \
  M(void, Supprimer, (uint32_t, ANumeroInfosDemandeRemplacement))                                 \
  M(TRef<IResultat>, SupprimerTableau,                                                            \
    (const std::vector<uint32_t>&, ATableauInfosDemandesRemplacement),                            \
    (TypeOptionOperationTableau, AOption))
// The list is passed by its bare name, so the macro can expand it with an M of its own.
CALVANE_INTERFACE_INVOCABLE(IServiceInfosDemandeRemplacement, ::calvane::IInterface,
                            "{B084589D-55D7-46BA-9E9C-5A945C4D925A}",
                            CALVANE_METHODES_IServiceInfosDemandeRemplacement);

}  // namespace calvane
