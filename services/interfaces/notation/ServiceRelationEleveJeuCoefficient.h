/*
 * Describes the calls that make, change, switch and delete a pupil's attachment, as one method
 * list that two macros expand. The list is defined first and then used here to declare the
 * interface; the .cpp file expands the same list again to implement it. A row added or altered
 * therefore reaches both sides at once.
 */
#pragma once

// The service of the pupils' attachments to a coefficient set for a grading period. The slot
// numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/notation/TableMrv_RelationEleveJeuCoefficient.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// Some rows find the attachment by its own number, others by pupil and period.
// SwitcherJeuCoefficientEleve takes no set number, so the implementation has to work out the new
// set itself. The array forms return an IResultat and take an option, where the single forms
// return nothing.
#define CALVANE_METHODES_IServiceRelationEleveJeuCoefficient(M)                        \
  M(void, Creer, (uint32_t, ANumeroEleve), (uint32_t, ANumeroJeuCoefficient),          \
    (uint32_t, ANumeroPeriodeNotation), (TSortie<uint32_t>, ANumeroCree))              \
  M(void, Modifier, (uint32_t, ANumeroRelationEleveJeuCoefficient),                    \
    (TypeRelationEleveJeuCoefficient&, ARelationEleveJeuCoefficient))                  \
  M(void, ModifierJeuCoefficientEleve, (uint32_t, ANumeroEleve),                       \
    (uint32_t, ANumeroJeuCoefficient), (uint32_t, ANumeroPeriodeNotation))             \
  M(TRef<IResultat>, ModifierJeuCoefficientTableauEleves,                              \
    (const std::vector<uint32_t>&, ATableauEleves), (uint32_t, ANumeroJeuCoefficient), \
    (uint32_t, ANumeroPeriodeNotation), (TypeOptionOperationTableau, AOption))         \
  M(void, SwitcherJeuCoefficientEleve, (uint32_t, ANumeroEleve),                       \
    (uint32_t, ANumeroPeriodeNotation))                                                \
  M(void, Supprimer, (uint32_t, ANumeroRelationEleveJeuCoefficient))                   \
  M(TRef<IResultat>, SupprimerTableau,                                                 \
    (const std::vector<uint32_t>&, ATableauRelationsEleveJeuCoefficient),              \
    (TypeOptionOperationTableau, AOption))

CALVANE_INTERFACE_INVOCABLE(IServiceRelationEleveJeuCoefficient, ::calvane::IInterface,
                            "{85690B4F-E307-4AC1-8CD6-0FF6E4FBA62B}",
                            CALVANE_METHODES_IServiceRelationEleveJeuCoefficient);

// Registers the interface's description; called at start-up.
void EnregistrerServiceRelationEleveJeuCoefficient();

}  // namespace calvane
