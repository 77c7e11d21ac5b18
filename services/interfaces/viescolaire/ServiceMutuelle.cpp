/*
 * Builds the invocable side of IServiceMutuelle from the header's method list and passes its table
 * to the registry on request.
 */
#include "services/interfaces/viescolaire/ServiceMutuelle.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceMutuelle, CALVANE_METHODES_IServiceMutuelle)

void EnregistrerServiceMutuelle() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceMutuelle::Table());
}

}  // namespace calvane
