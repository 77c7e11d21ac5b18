/*
 * Declares an interface whose creation, change and deletion each exist for one row and for an
 * array. The single forms return void, while the array forms add an option and return an
 * IResultat. One macro list feeds both this declaration and the implementation in the .cpp.
 */
#pragma once

// The service of the pupils' evaluations on the items of the school booklet. The slot numbers
// travel on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// CreerTableau applies one item and one evaluation to several pupils: with pupils 4, 7 and 9, all
// three get the same AEvaluation. The new numbers come through ANumerosCrees because the return
// value is already the IResultat. AEvaluation is a plain int32_t, so the compiler accepts any
// integer for it.
#define CALVANE_METHODES_IServiceEvaluationLivretScolaire(M)                                \
  M(void, Creer, (uint32_t, ANumeroEleve), (uint32_t, ANumeroItemLivretScolaire),           \
    (int32_t, AEvaluation), (TSortie<uint32_t>, ANumeroCree))                               \
  M(TRef<IResultat>, CreerTableau, (const std::vector<uint32_t>&, ATableauEleve),           \
    (uint32_t, ANumeroItemLivretScolaire), (int32_t, AEvaluation),                          \
    (TypeOptionOperationTableau, AOption), (TSortie<std::vector<uint32_t>>, ANumerosCrees)) \
  M(void, Modifier, (uint32_t, ANumeroEvaluationLivretScolaire), (int32_t, AEvaluation))    \
  M(TRef<IResultat>, ModifierTableau, (const std::vector<uint32_t>&, ATableauEvaluation),   \
    (int32_t, AEvaluation), (TypeOptionOperationTableau, AOption))                          \
  M(void, Supprimer, (uint32_t, ANumeroEvaluationLivretScolaire))                           \
  M(TRef<IResultat>, SupprimerTableau,                                                      \
    (const std::vector<uint32_t>&, ATableauEvaluationLivretScolaire),                       \
    (TypeOptionOperationTableau, AOption))

CALVANE_INTERFACE_INVOCABLE(IServiceEvaluationLivretScolaire, ::calvane::IInterface,
                            "{F3AFFDDD-E6EA-40FF-8433-AA6D1864ED32}",
                            CALVANE_METHODES_IServiceEvaluationLivretScolaire);

// Registers the interface's description; called at start-up.
void EnregistrerServiceEvaluationLivretScolaire();

}  // namespace calvane
