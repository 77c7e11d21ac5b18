/*
 * Implements the invocable interface of the orientation opinions from its method list and gives
 * the resulting table to the registry of invocable interfaces.
 */
#include "services/conseils/ServiceMrv_AvisOrientation.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceAvisOrientation,
                                        CALVANE_METHODES_IServiceAvisOrientation)

void EnregistrerServiceAvisOrientation() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceAvisOrientation::Table());
}

}  // namespace calvane
