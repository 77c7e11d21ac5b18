#include "services/interfaces/calendrier/ServiceCalendrier.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceCalendrier, CALVANE_METHODES_IServiceCalendrier)

void EnregistrerServiceCalendrier() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceCalendrier::Table());
}

}  // namespace calvane
