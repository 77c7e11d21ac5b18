#pragma once

#include "application/messages/I_GestionMessagesEvenementsReseau.h"
#include "application/messages/NotifieurMessagesServeur.h"

namespace calvane {

// The server's relay of the connection's messages: each one goes, whatever its kind, to every
// subscriber of the server-message notifier. Nothing waits, nothing is kept.
class TNotifieurMessagesEvenementsReseau : public TObjetInterfacable,
                                           public virtual IGestionMessagesEvenementsReseau {
  CALVANE_CLASSE(TNotifieurMessagesEvenementsReseau, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IGestionMessagesEvenementsReseau)

 public:
  explicit TNotifieurMessagesEvenementsReseau(TRef<TNotifieurMessagesServeur> ANotifieur)
      : FNotifieur(std::move(ANotifieur)) {}

  void ViderMessages() override {}
  bool MessageEnCours() override { return false; }
  void AfficherMessage(int32_t AGenre, const std::string& AMessage,
                       const std::string& ATitre) override;
  int32_t NombreMessagesEnAttente() override { return 0; }

 private:
  TRef<TNotifieurMessagesServeur> FNotifieur;
};

}  // namespace calvane
