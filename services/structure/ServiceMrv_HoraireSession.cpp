/*
 * Builds the session times interface's description from the header's method list and registers it;
 * no table of row-number arguments is provided here.
 */
#include "services/structure/ServiceMrv_HoraireSession.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceHoraireSession,
                                        CALVANE_METHODES_IServiceHoraireSession)

void EnregistrerServiceHoraireSession() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceHoraireSession::Table());
}

}  // namespace calvane
