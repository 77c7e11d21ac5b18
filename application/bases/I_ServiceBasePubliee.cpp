/*
 * Builds the invocation table of IServiceBasePubliee from its method list, and enters it in the
 * registry of invocable interfaces.
 */
#include "application/bases/I_ServiceBasePubliee.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceBasePubliee, CALVANE_METHODES_IServiceBasePubliee)

void EnregistrerServiceBasePubliee() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceBasePubliee::Table());
}

}  // namespace calvane
