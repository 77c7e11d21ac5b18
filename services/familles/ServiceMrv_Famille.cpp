/*
 * Generates the invocable side of the family interface from its method list and enters its table
 * in the registry.
 */
#include "services/familles/ServiceMrv_Famille.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceFamille, CALVANE_METHODES_IServiceFamille)

void EnregistrerServiceFamille() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceFamille::Table());
}

}  // namespace calvane
