#include "shared/administration/I_MessagesServeur.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(INotificationMessagesServeur,
                                        CALVANE_METHODES_INotificationMessagesServeur,
                                        (SurAjoutMessage, 256))

void EnregistrerNotificationMessagesServeur() {
  TRegistreInterfacesInvocables::Enregistrer(INotificationMessagesServeur::Table());
}

}  // namespace calvane
