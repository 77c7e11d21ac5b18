#pragma once

#include "application/administration/GestionAdministrationADistance.h"
#include "application/administration/ServiceASAuthentification.h"
#include "application/administration/ServiceASConfigMaj.h"
#include "application/administration/ServiceASConnexionServeurSecondaire.h"
#include "application/administration/ServiceASPublicationServeurHttp.h"
#include "http/blacklist/BlackListServeurHttp.h"

namespace calvane {

// The server components behind the administration services of the web server.
struct TComposantsAdministrationServeurHttp {
  TRef<IUtilisateursAuthentificationAS> Utilisateurs;
  // The update-service client.
  TRef<IServiceASConfigMaj> ClientMaj;
  TComposantsPublicationAS Publication;
  TRef<IClientDonneesAdministrationAS> ClientDonnees;
  TRef<IParametresConnexionServiceNTClient> ParametresConnexion;
  TRef<IBlackListServeurHttp> BlackList;
};

// The web server's end of the administration channel: the base's, and the server's messages
// forwarded to the connected administration programs. Main thread.
class TGestionAdministrationADistanceServeurHttp : public TGestionAdministrationADistance {
  CALVANE_CLASSE(TGestionAdministrationADistanceServeurHttp, TGestionAdministrationADistance)

 public:
  // ANotifieurMessagesServeur: the multicast of INotificationMessagesServeur that publishes the
  // server's messages; null: none is forwarded.
  TGestionAdministrationADistanceServeurHttp(
      TParametresAdministrationADistance AParametres,
      TRef<IInvocateurMultipleInterface> ANotifieurMessagesServeur,
      TComposantsAdministrationServeurHttp AComposants = {});
  ~TGestionAdministrationADistanceServeurHttp() override;

 protected:
  // After the base's services: the super-user authentication under the pipe's session key,
  // then the updates, the publication, the connection to the data server and the security services.
  void CreerServicesLocaux(TListeProxiesServicesInvocables& AListe) override;
  void DefinirProxiesNotification(const TRef<IInvocateurService>& AInvocateur) override;

 private:
  TRef<IInvocateurMultipleInterface> FNotifieurMessagesServeur;
  TRef<IInterface> FAbonneMessages;
  TComposantsAdministrationServeurHttp FComposants;
  std::vector<TRef<IInterface>> FServicesServeurHttp;
};

void EnregistrerGestionAdministrationADistanceServeurHttp();

}  // namespace calvane
