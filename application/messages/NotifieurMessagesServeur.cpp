#include "application/messages/NotifieurMessagesServeur.h"

namespace calvane {

TNotifieurMessagesServeur::TNotifieurMessagesServeur()
    : FMulticast(TInvocateurMultiple::CreerPourInterface<INotificationMessagesServeur>()) {}

void TNotifieurMessagesServeur::Notifier(const std::string& AMessage, const std::string& ATitre) {
  if (TRef<INotificationMessagesServeur> invocateur =
          FMulticast->Invocateur<INotificationMessagesServeur>())
    invocateur->SurAjoutMessage(AMessage, ATitre);
}

}  // namespace calvane
