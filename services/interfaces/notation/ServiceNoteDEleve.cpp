/*
 * Expands the header's method list a second time to implement the interface, and offers the
 * function that puts its table into the registry.
 */
#include "services/interfaces/notation/ServiceNoteDEleve.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceNoteDEleve, CALVANE_METHODES_IServiceNoteDEleve)

void EnregistrerServiceNoteDEleve() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceNoteDEleve::Table());
}

}  // namespace calvane
