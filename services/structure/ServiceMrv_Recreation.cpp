/*
 * Expands the implementation of the breaks interface from its method list and hands the resulting
 * table to the registry of invocable interfaces.
 */
#include "services/structure/ServiceMrv_Recreation.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRecreation, CALVANE_METHODES_IServiceRecreation)

void EnregistrerServiceRecreation() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceRecreation::Table());
}

}  // namespace calvane
