#include "services/profils/ServiceMrv_AutorisationPersonnel.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceAutorisationPersonnel,
                                        CALVANE_METHODES_IServiceAutorisationPersonnel)

void EnregistrerServiceAutorisationPersonnel() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceAutorisationPersonnel::Table());
}

}  // namespace calvane
