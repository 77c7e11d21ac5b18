/*
 * Declares the calls on a pupil's bonus from a single list of rows, which the .cpp file expands
 * again to implement them. Creation gives back a number through ANumeroCree, and the change and
 * delete calls take such numbers to say which bonus they touch. Deletion is the one operation with
 * an array form.
 */
#pragma once

// A pupil's bonus on a graded service in a grading period. The slot numbers travel on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/notation/TableMrv_RelationEleveService.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// ABonus is a uint16_t, so it holds 0 to 65535 and a negative bonus cannot be passed: -1 would
// arrive as 65535.
#define CALVANE_METHODES_IServiceRelationEleveService(M)                                      \
  M(void, Creer, (uint32_t, ANumeroEleve), (uint32_t, ANumeroRelationPeriodeNotationService), \
    (uint16_t, ABonus), (TSortie<uint32_t>, ANumeroCree))                                     \
  M(void, ModifierBonus, (uint32_t, ANumeroRelationEleveService), (uint16_t, ABonus))         \
  M(void, ModifierRelationPeriodeNotationService, (uint32_t, ANumeroRelationEleveService),    \
    (uint32_t, ANumeroRelationPeriodeNotationService))                                        \
  M(void, Supprimer, (uint32_t, ANumeroRelationEleveService))                                 \
  M(TRef<IResultat>, SupprimerTableau,                                                        \
    (const std::vector<uint32_t>&, ATableauRelationsEleveService),                            \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceRelationEleveService, ::calvane::IInterface,
                            "{67A2DCBB-7423-4850-B15C-F11236E5B95C}",
                            CALVANE_METHODES_IServiceRelationEleveService);

// Registers the interface's description; called at start-up.
void EnregistrerServiceRelationEleveService();

}  // namespace calvane
