/*
 * Generates the invocable side of the generic-family interface from its method list, and enters
 * its table in the registry when the registration function is called.
 */
#include "services/familles/ServiceMrv_FamilleGenerique.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceFamilleGenerique,
                                        CALVANE_METHODES_IServiceFamilleGenerique)

void EnregistrerServiceFamilleGenerique() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceFamilleGenerique::Table());
}

}  // namespace calvane
