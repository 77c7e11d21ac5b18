/*
 * Expands the forecast class method list into the interface's invocable implementation, and hands
 * the resulting table to the registry when EnregistrerServiceClassePrev is called.
 */
#include "storage/tables/previsionnel/ServiceClassePrev.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceClassePrev, CALVANE_METHODES_IServiceClassePrev)

void EnregistrerServiceClassePrev() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceClassePrev::Table());
}

}  // namespace calvane
