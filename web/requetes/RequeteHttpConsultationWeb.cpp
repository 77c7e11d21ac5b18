#include "web/requetes/RequeteHttpConsultationWeb.h"

#include "web/droits/UtilitaireHttpNotificationDonnee.h"
#include "web/utilitaires/ListeUtilitaires.h"

namespace calvane {

void AjouterNotificationsWeb(TListeUtilitaires& AUtilitaires,
                             TParametresHttpConsultation& AParametres) {
  AUtilitaires.NotificationDonnee().AjouterNotifications(AParametres.FParametresSession,
                                                         AParametres.FJSONSignatureReponse);
}

void TRequeteHttpConsultationWeb::AjouterNotifications(TParametresHttpConsultation& AParametres) {
  AjouterNotificationsWeb(FUtilitaires, AParametres);
}

void TRequeteHttpSaisieWeb::AjouterNotifications(TParametresHttpConsultation& AParametres) {
  AjouterNotificationsWeb(FUtilitaires, AParametres);
}

}  // namespace calvane
