#include "application/administration/GestionAdministrationADistanceServeurHttp.h"

#include "application/administration/ServiceASSecuriteHttp.h"
#include "shared/administration/I_MessagesServeur.h"

namespace calvane {

namespace {

// Forwards each message of the server to the connected programs.
class TAbonneNotificationsMessageServeur : public TObjetInterfacable,
                                           public virtual INotificationMessagesServeur {
  CALVANE_CLASSE(TAbonneNotificationsMessageServeur, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, INotificationMessagesServeur)

 public:
  explicit TAbonneNotificationsMessageServeur(
      std::function<TRef<INotificationMessagesServeur>()> ACible)
      : FCible(std::move(ACible)) {}
  void Detacher() { FCible = nullptr; }

  void SurAjoutMessage(const std::string& AMessage, const std::string& ATitre) override {
    if (!FCible) return;
    if (TRef<INotificationMessagesServeur> cible = FCible())
      cible->SurAjoutMessage(AMessage, ATitre);
  }

 private:
  std::function<TRef<INotificationMessagesServeur>()> FCible;
};

}  // namespace

TGestionAdministrationADistanceServeurHttp::TGestionAdministrationADistanceServeurHttp(
    TParametresAdministrationADistance AParametres,
    TRef<IInvocateurMultipleInterface> ANotifieurMessagesServeur,
    TComposantsAdministrationServeurHttp AComposants)
    : TGestionAdministrationADistance(std::move(AParametres)),
      FNotifieurMessagesServeur(std::move(ANotifieurMessagesServeur)),
      FComposants(std::move(AComposants)) {
  if (!FNotifieurMessagesServeur) return;
  FAbonneMessages = TRef<IInterface>(static_cast<INotificationMessagesServeur*>(
      Creer<TAbonneNotificationsMessageServeur>([this] {
        return Notification<INotificationMessagesServeur>();
      }).get()));
  FNotifieurMessagesServeur->Abonner(FAbonneMessages);
}

TGestionAdministrationADistanceServeurHttp::~TGestionAdministrationADistanceServeurHttp() {
  if (!FAbonneMessages) return;
  FNotifieurMessagesServeur->Desabonner(FAbonneMessages);
  if (auto* abonne = dynamic_cast<TAbonneNotificationsMessageServeur*>(
          Interroger<INotificationMessagesServeur>(FAbonneMessages).get()))
    abonne->Detacher();
}

void TGestionAdministrationADistanceServeurHttp::CreerServicesLocaux(
    TListeProxiesServicesInvocables& AListe) {
  TGestionAdministrationADistance::CreerServicesLocaux(AListe);
  const TChiffreurAES128::TypeCle cleSession = GetInterlocuteur()->GetCleChiffrement();
  auto garder = [this](auto AService) {
    FServicesServeurHttp.push_back(TRef<IInterface>(AService.get()));
  };
  garder(TServiceInvocable::CreerService<TServiceASAuthentification>(AListe, cleSession,
                                                                     FComposants.Utilisateurs));
  garder(TServiceInvocable::CreerService<TServiceASConfigMaj>(AListe, FComposants.ClientMaj));
  garder(TServiceInvocable::CreerService<TServiceASPublicationServeurHttp>(
      AListe, FComposants.Publication));
  garder(TServiceInvocable::CreerService<TServiceASConnexionServeurSecondaire>(
      AListe, FComposants.ClientDonnees, FComposants.ParametresConnexion));
  garder(TServiceInvocable::CreerService<TServiceASSecuriteHttp>(AListe, FComposants.BlackList));
}

void TGestionAdministrationADistanceServeurHttp::DefinirProxiesNotification(
    const TRef<IInvocateurService>& AInvocateur) {
  TGestionAdministrationADistance::DefinirProxiesNotification(AInvocateur);
  DeclarerProxyNotification<INotificationMessagesServeur>(AInvocateur);
}

void EnregistrerGestionAdministrationADistanceServeurHttp() {
  EnregistrerGestionAdministrationADistance();
  EnregistrerNotificationMessagesServeur();
  EnregistrerServiceASAuthentification();
  EnregistrerServiceASConfigMaj();
  EnregistrerServiceASPublicationServeurHttp();
  EnregistrerServiceASConnexionServeurSecondaire();
  EnregistrerChainesServiceASConnexionServeurSecondaire();
  EnregistrerServiceASSecuriteHttp();
}

}  // namespace calvane
