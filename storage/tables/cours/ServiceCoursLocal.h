#pragma once

// The writes of course rows made in the in-memory copy only, for the courses that live and
// die inside a transaction that is always cancelled (trials, free-slot searches): they bypass
// the table's modification delegate, so nothing of them is ever sent on.

#include <cstdint>

#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/objet/ObjetInterfacable.h"
#include "schooldata/cours/TableMrv_Cours.h"

namespace calvane {

// DoSupprimerCoursLocal is refused while anything but its relations refers to the course.
#define CALVANE_METHODES_IServiceCoursLocal(M)                                         \
  M(uint32_t, DoCreerCoursLocal, (TypeCours&, AContenuCours))                          \
  M(void, DoModifierCoursLocal, (uint32_t, ANumeroCours), (TypeCours&, AContenuCours)) \
  M(void, DoSupprimerCoursLocal, (uint32_t, ANumeroCours))
CALVANE_INTERFACE_INVOCABLE(IServiceCoursLocal, ::calvane::IInterface,
                            "{6D74E0B2-0CC5-4118-ADED-D6856E2377A2}",
                            CALVANE_METHODES_IServiceCoursLocal);

// Registers the interface's description; called at start-up.
void EnregistrerServiceCoursLocal();

}  // namespace calvane
