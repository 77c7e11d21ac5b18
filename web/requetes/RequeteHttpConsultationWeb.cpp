#include "web/requetes/RequeteHttpConsultationWeb.h"

#include "web/droits/UtilitaireHttpNotificationDonnee.h"
#include "web/utilitaires/ListeUtilitaires.h"

namespace calvane {

void TRequeteHttpConsultationWeb::AjouterNotifications(TParametresHttpConsultation& AParametres) {
  FUtilitaires.NotificationDonnee().AjouterNotifications(AParametres.FParametresSession,
                                                         AParametres.FJSONSignatureReponse);
}

void TRequeteHttpSaisieWeb::AjouterNotifications(TParametresHttpConsultation& AParametres) {
  FUtilitaires.NotificationDonnee().AjouterNotifications(AParametres.FParametresSession,
                                                         AParametres.FJSONSignatureReponse);
}

}  // namespace calvane
