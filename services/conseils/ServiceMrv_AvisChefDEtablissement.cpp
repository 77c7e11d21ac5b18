/*
 * Expands the method list from the header into the interface's invocation code, and offers one
 * function that puts the resulting table into the registry of invocable interfaces.
 */
#include "services/conseils/ServiceMrv_AvisChefDEtablissement.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceAvisChefDEtablissement,
                                        CALVANE_METHODES_IServiceAvisChefDEtablissement)

void EnregistrerServiceAvisChefDEtablissement() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceAvisChefDEtablissement::Table());
}

}  // namespace calvane
