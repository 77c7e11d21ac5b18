#pragma once

// The service that an import runs around its writes: the verifier's lock, which this server
// keeps open, and the removal of the rows nothing refers to any more. The slot numbers travel on
// the wire.

#include "foundation/invocation/InterfaceInvocable.h"

namespace calvane {

#define CALVANE_METHODES_IServiceGestionImportation(M) \
  M(void, VerouillerLeVerificateur)                    \
  M(void, DeverouillerLeVerificateur)                  \
  M(void, SupprimerLesArticlesOrphelins)
CALVANE_INTERFACE_INVOCABLE(IServiceGestionImportation, ::calvane::IInterface,
                            "{5BA392D5-BBEA-4002-B658-16DB09DDE359}",
                            CALVANE_METHODES_IServiceGestionImportation);

// Registers the interface's description; called at start-up.
void EnregistrerServiceGestionImportation();

}  // namespace calvane
