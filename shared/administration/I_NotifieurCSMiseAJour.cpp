#include "shared/administration/I_NotifieurCSMiseAJour.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

// Sent under the channel's fixed key: a program told of it may not have agreed a key yet.
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(INotifieurCSMiseAJour,
                                        CALVANE_METHODES_INotifieurCSMiseAJour,
                                        (SurArretPourMiseAJour, 256))

void EnregistrerNotifieurCSMiseAJour() {
  TRegistreInterfacesInvocables::Enregistrer(INotifieurCSMiseAJour::Table());
}

}  // namespace calvane
