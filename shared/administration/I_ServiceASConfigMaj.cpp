#include "shared/administration/I_ServiceASConfigMaj.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceASConfigMaj, CALVANE_METHODES_IServiceASConfigMaj)

void EnregistrerServiceASConfigMaj() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceASConfigMaj::Table());
}

}  // namespace calvane
