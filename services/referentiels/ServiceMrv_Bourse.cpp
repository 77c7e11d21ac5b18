/*
 * Implements the invocable side of IServiceBourse and offers the function that enters its
 * description in the registry.
 */
#include "services/referentiels/ServiceMrv_Bourse.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceBourse, CALVANE_METHODES_IServiceBourse)

void EnregistrerServiceBourse() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceBourse::Table());
}

}  // namespace calvane
