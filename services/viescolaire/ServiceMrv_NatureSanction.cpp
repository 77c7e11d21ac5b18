/*
 * Turns the sanction natures' method list into invocation code and offers the resulting interface
 * table to the registry.
 */
#include "services/viescolaire/ServiceMrv_NatureSanction.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceNatureSanction,
                                        CALVANE_METHODES_IServiceNatureSanction)

void EnregistrerServiceNatureSanction() {
  // Only the static description is registered, not a service.
  TRegistreInterfacesInvocables::Enregistrer(IServiceNatureSanction::Table());
}

}  // namespace calvane
