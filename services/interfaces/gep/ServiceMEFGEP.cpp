/*
 * Implements the national curricula's interface from the header's method list and gives the
 * registry its table through one start-up function.
 */
#include "services/interfaces/gep/ServiceMEFGEP.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceMEFGEP, CALVANE_METHODES_IServiceMEFGEP)

void EnregistrerServiceMEFGEP() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceMEFGEP::Table());
}

}  // namespace calvane
