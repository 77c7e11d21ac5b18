/*
 * Implements the invocable side of the interface and offers a function that puts its description
 * table into the registry of invocable interfaces.
 */
#include "services/relations/ServiceMrv_SaisiePrecision.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceSaisiePrecision,
                                        CALVANE_METHODES_IServiceSaisiePrecision)

void EnregistrerServiceSaisiePrecision() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceSaisiePrecision::Table());
}

}  // namespace calvane
