/*
 * Implements the mirror pupils' interface, addresses and transfers included, from the header's
 * list, and registers its table under a start-up function.
 */
#include "services/interfaces/gep/ServiceEleveGEP.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceEleveGEP, CALVANE_METHODES_IServiceEleveGEP)

void EnregistrerServiceEleveGEP() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceEleveGEP::Table());
}

}  // namespace calvane
