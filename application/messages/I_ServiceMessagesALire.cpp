#include "application/messages/I_ServiceMessagesALire.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceMessagesALire,
                                        CALVANE_METHODES_IServiceMessagesALire)

void EnregistrerServiceMessagesALire() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceMessagesALire::Table());
}

}  // namespace calvane
