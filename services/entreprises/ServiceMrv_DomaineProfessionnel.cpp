#include "services/entreprises/ServiceMrv_DomaineProfessionnel.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceDomaineProfessionnel,
                                        CALVANE_METHODES_IServiceDomaineProfessionnel)

void EnregistrerServiceDomaineProfessionnel() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceDomaineProfessionnel::Table());
}

}  // namespace calvane
