#include "services/interfaces/viescolaire/ServiceSanction.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceSanction, CALVANE_METHODES_IServiceSanction)

void EnregistrerServiceSanction() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceSanction::Table());
}

}  // namespace calvane
