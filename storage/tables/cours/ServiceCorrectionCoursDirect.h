#pragma once

// Single-row writes of course rows and course-resource relation rows, each in a transaction of
// its own and with every side effect of the record-level course service: what the data checks,
// the stored course table and the substitute facade write one row at a time through. The slot
// numbers travel on the wire.

#include <cstdint>

#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/objet/ObjetInterfacable.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"

namespace calvane {

// The creations answer the new row's number; the rows given come back with their final values.
#define CALVANE_METHODES_IServiceCorrectionCoursDirect(M)                                          \
  M(uint32_t, DoCreerCours_Corr, (TypeCours&, AContenuCours))                                      \
  M(void, DoModifierCours_Corr, (uint32_t, ANumeroCours), (TypeCours&, AContenuCours))             \
  M(void, DoSupprimerCours_Corr, (uint32_t, ANumeroCours))                                         \
  M(uint32_t, DoCreerRelationCoursRessource_Corr, (TypeRelationCoursRessource&, AContenuRelation)) \
  M(void, DoModifierRelationCoursRessource_Corr, (uint32_t, ANumeroRelation),                      \
    (TypeRelationCoursRessource&, AContenuRelation))                                               \
  M(void, DoSupprimerRelationCoursRessource_Corr, (uint32_t, ANumeroRelation))
CALVANE_INTERFACE_INVOCABLE(IServiceCorrectionCoursDirect, ::calvane::IInterface,
                            "{66B868E9-6D00-44B4-8516-45E2E79E735E}",
                            CALVANE_METHODES_IServiceCorrectionCoursDirect);

// Registers the interface's description; called at start-up.
void EnregistrerServiceCorrectionCoursDirect();

}  // namespace calvane
