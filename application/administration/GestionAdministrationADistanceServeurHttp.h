#pragma once

#include "application/administration/GestionAdministrationADistance.h"

namespace calvane {

// The web server's end of the administration channel: the base's, and the server's messages
// forwarded to the connected administration programs. Main thread.
class TGestionAdministrationADistanceServeurHttp : public TGestionAdministrationADistance {
  CALVANE_CLASSE(TGestionAdministrationADistanceServeurHttp, TGestionAdministrationADistance)

 public:
  // ANotifieurMessagesServeur: the multicast of INotificationMessagesServeur that publishes the
  // server's messages; null: none is forwarded.
  TGestionAdministrationADistanceServeurHttp(
      TParametresAdministrationADistance AParametres,
      TRef<IInvocateurMultipleInterface> ANotifieurMessagesServeur);
  ~TGestionAdministrationADistanceServeurHttp() override;

 protected:
  void DefinirProxiesNotification(const TRef<IInvocateurService>& AInvocateur) override;

 private:
  TRef<IInvocateurMultipleInterface> FNotifieurMessagesServeur;
  TRef<IInterface> FAbonneMessages;
};

void EnregistrerGestionAdministrationADistanceServeurHttp();

}  // namespace calvane
