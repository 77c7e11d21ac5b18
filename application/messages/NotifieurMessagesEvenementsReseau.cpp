#include "application/messages/NotifieurMessagesEvenementsReseau.h"

namespace calvane {

void TNotifieurMessagesEvenementsReseau::AfficherMessage(int32_t, const std::string& AMessage,
                                                         const std::string& ATitre) {
  if (FNotifieur) FNotifieur->Notifier(AMessage, ATitre);
}

}  // namespace calvane
