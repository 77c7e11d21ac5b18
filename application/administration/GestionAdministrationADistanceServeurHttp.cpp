#include "application/administration/GestionAdministrationADistanceServeurHttp.h"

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
    TRef<IInvocateurMultipleInterface> ANotifieurMessagesServeur)
    : TGestionAdministrationADistance(std::move(AParametres)),
      FNotifieurMessagesServeur(std::move(ANotifieurMessagesServeur)) {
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

void TGestionAdministrationADistanceServeurHttp::DefinirProxiesNotification(
    const TRef<IInvocateurService>& AInvocateur) {
  TGestionAdministrationADistance::DefinirProxiesNotification(AInvocateur);
  DeclarerProxyNotification<INotificationMessagesServeur>(AInvocateur);
}

void EnregistrerGestionAdministrationADistanceServeurHttp() {
  EnregistrerGestionAdministrationADistance();
  EnregistrerNotificationMessagesServeur();
}

}  // namespace calvane
