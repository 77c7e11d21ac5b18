#pragma once

#include <functional>
#include <string>
#include <vector>

#include "admin/serveurs/ServiceQuelmActualisation.h"
#include "shared/administration/I_MessagesServeur.h"

namespace calvane {

struct TypeMessagesServeur {
  std::string Message;
  std::string Titre;
};

// The messages that a server pushes to its administrators, queued as they come; each one
// asks for a refresh so that the display below shows it at once. Main thread.
class TGestionASMessagesServeur : public TObjetInterfacable,
                                  public virtual INotificationMessagesServeur {
  CALVANE_CLASSE(TGestionASMessagesServeur, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, INotificationMessagesServeur)

 public:
  explicit TGestionASMessagesServeur(std::function<void()> AForcerActualisation)
      : FForcerActualisation(std::move(AForcerActualisation)) {}
  void SurAjoutMessage(const std::string& AMessage, const std::string& ATitre) override;
  // The oldest message; false when none waits.
  bool Extraire(TypeMessagesServeur& AMessage);

 private:
  std::function<void()> FForcerActualisation;
  std::vector<TypeMessagesServeur> FFile;
};

// Shows the queued messages one after the other, each as a timed message of 10 s with a
// "&Fermer" button; those taken while the main window is minimised are dropped. Main thread.
class TAfficheurMessagesServeurAS : public TObjetInterfacable, public virtual IActualisable {
  CALVANE_CLASSE(TAfficheurMessagesServeurAS, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IActualisable)

 public:
  static constexpr int32_t KDureeMessageMs = 10000;

  TAfficheurMessagesServeurAS(TGestionASMessagesServeur& AMessages,
                              std::function<bool()> AFenetreReduite)
      : FMessages(AMessages), FFenetreReduite(std::move(AFenetreReduite)) {}
  void Actualiser() override;

 private:
  TGestionASMessagesServeur& FMessages;
  std::function<bool()> FFenetreReduite;
  bool FEnCours = false;
};

}  // namespace calvane
