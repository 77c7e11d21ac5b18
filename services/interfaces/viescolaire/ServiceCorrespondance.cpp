/*
 * Produces the invocation support for IServiceCorrespondance out of the header's method list and
 * passes the interface's table to the registry when start-up asks.
 */
#include "services/interfaces/viescolaire/ServiceCorrespondance.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceCorrespondance,
                                        CALVANE_METHODES_IServiceCorrespondance)

void EnregistrerServiceCorrespondance() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceCorrespondance::Table());
}

}  // namespace calvane
