#include "storage/tables/releves/ServiceBulletin.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceBulletin, CALVANE_METHODES_IServiceBulletin)

void EnregistrerServiceBulletin() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceBulletin::Table());
}

}  // namespace calvane
