/*
 * Expands the half-board control's method list into its invocation code and hands the resulting
 * table to the registry of invocable interfaces.
 */
#include "services/viescolaire/ServiceMrv_ControleDemiPension.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceControleDemiPension,
                                        CALVANE_METHODES_IServiceControleDemiPension)

void EnregistrerServiceControleDemiPension() {
  // Takes the interface's static table; no service instance is needed.
  TRegistreInterfacesInvocables::Enregistrer(IServiceControleDemiPension::Table());
}

}  // namespace calvane
