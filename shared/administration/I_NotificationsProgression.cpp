#include "shared/administration/I_NotificationsProgression.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "foundation/serialisation/InfoTypeGuid.h"

namespace calvane {

// Sent under the channel's fixed key, like every notification of the administration channel.
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(INotificationsProgression,
                                        CALVANE_METHODES_INotificationsProgression,
                                        (Instancier, 256), (Liberer, 256), (Afficher, 256),
                                        (Masquer, 256), (SetChangeTitre, 256), (SetTexteInfo, 256),
                                        (SetValeur, 256), (SetValeurMin, 256), (SetValeurMax, 256),
                                        (Progresser, 256), (SetOptions, 256))

void EnregistrerNotificationsProgression() {
  TRegistreInterfacesInvocables::Enregistrer(INotificationsProgression::Table());
}

}  // namespace calvane
