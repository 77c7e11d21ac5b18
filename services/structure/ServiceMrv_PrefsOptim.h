#pragma once

// The timetable-optimisation preferences of the resources: at most one row per resource. The slot
// numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/ressources/TableMrv_PrefsOptim.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServicePrefsOptim(M)                                           \
  M(void, Creer, (TypePrefsOptim&, APrefsOptim), (TSortie<uint32_t>, ANumeroCree))       \
  M(void, Modifier, (uint32_t, ANumeroPrefsOptim), (TypePrefsOptim&, APrefsOptim))       \
  M(void, CreerOuModifier, (TypePrefsOptim&, APrefsOptim))                               \
  M(void, Supprimer, (uint32_t, ANumeroPrefsOptim))                                      \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauArticles), \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServicePrefsOptim, ::calvane::IInterface,
                            "{93658BE7-7297-4183-A5F2-A4D966B6E703}",
                            CALVANE_METHODES_IServicePrefsOptim);

// Registers the interface's description; called at start-up.
void EnregistrerServicePrefsOptim();

}  // namespace calvane
