/*
 * Builds the invocation code of IServicePonderation from its method list; the start-up function
 * then gives the interface's table to the shared registry.
 */
#include "storage/tables/notation/ServicePonderation.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServicePonderation, CALVANE_METHODES_IServicePonderation)

void EnregistrerServicePonderation() {
  TRegistreInterfacesInvocables::Enregistrer(IServicePonderation::Table());
}

}  // namespace calvane
