/*
 * Expands the implementation of the optimisation-preferences interface from its method list and
 * hands the resulting table to the registry of invocable interfaces.
 */
#include "services/structure/ServiceMrv_PrefsOptim.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServicePrefsOptim, CALVANE_METHODES_IServicePrefsOptim)

void EnregistrerServicePrefsOptim() {
  TRegistreInterfacesInvocables::Enregistrer(IServicePrefsOptim::Table());
}

}  // namespace calvane
