/*
 * Generates the invocation support for IServiceDispense from the header's method list and
 * registers its table during start-up.
 */
#include "services/interfaces/viescolaire/ServiceDispense.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceDispense, CALVANE_METHODES_IServiceDispense)

void EnregistrerServiceDispense() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceDispense::Table());
}

}  // namespace calvane
