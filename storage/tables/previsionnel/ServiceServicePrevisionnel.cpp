/*
 * Expands the forecast teaching service method list into the interface's invocable implementation;
 * EnregistrerServiceServicePrevisionnel then passes the resulting table to the registry when it is
 * called.
 */
#include "storage/tables/previsionnel/ServiceServicePrevisionnel.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceServicePrevisionnel,
                                        CALVANE_METHODES_IServiceServicePrevisionnel)

void EnregistrerServiceServicePrevisionnel() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceServicePrevisionnel::Table());
}

}  // namespace calvane
