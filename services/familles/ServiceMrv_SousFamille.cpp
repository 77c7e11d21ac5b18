/*
 * Generates the invocable side of the sub-family interface from its method list and enters its
 * table in the registry.
 */
#include "services/familles/ServiceMrv_SousFamille.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceSousFamille, CALVANE_METHODES_IServiceSousFamille)

void EnregistrerServiceSousFamille() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceSousFamille::Table());
}

}  // namespace calvane
