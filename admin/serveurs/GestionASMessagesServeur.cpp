#include "admin/serveurs/GestionASMessagesServeur.h"

#include "shared/messages/I_MessageSimple.h"

namespace calvane {

void TGestionASMessagesServeur::SurAjoutMessage(const std::string& AMessage,
                                                const std::string& ATitre) {
  FFile.push_back({AMessage, ATitre});
  if (FForcerActualisation) FForcerActualisation();
}

bool TGestionASMessagesServeur::Extraire(TypeMessagesServeur& AMessage) {
  if (FFile.empty()) return false;
  AMessage = FFile.front();
  FFile.erase(FFile.begin());
  return true;
}

void TAfficheurMessagesServeurAS::Actualiser() {
  // A message on screen pumps the loop, which may refresh again.
  if (FEnCours) return;
  FEnCours = true;
  struct TFin {
    bool& FDrapeau;
    ~TFin() { FDrapeau = false; }
  } fin{FEnCours};
  TypeMessagesServeur message;
  while (FMessages.Extraire(message)) {
    if (FFenetreReduite && FFenetreReduite()) continue;
    MessageTemporise(message.Message, message.Titre, KDureeMessageMs, KGenreMessageInformation,
                     KBoutonsOK, true);
  }
}

}  // namespace calvane
