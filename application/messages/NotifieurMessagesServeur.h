#pragma once

// The messages of the server for its administrators: one multicast of
// INotificationMessagesServeur, which the administration channel subscribes to
// for every connected administration program. Main thread only.

#include "foundation/invocation/InvocateurMultiple.h"
#include "shared/administration/I_MessagesServeur.h"

namespace calvane {

struct INotifieurMessagesServeur : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{ECE7903D-F2FB-4D53-A360-FBE5ED524F94}");
  // Subscribers add themselves to it; a call on its invoker reaches all of them.
  virtual TRef<IInvocateurMultipleInterface> MulticastMessages() = 0;
};

class TNotifieurMessagesServeur : public TObjetInterfacable,
                                  public virtual INotifieurMessagesServeur {
  CALVANE_CLASSE(TNotifieurMessagesServeur, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, INotifieurMessagesServeur)

 public:
  TNotifieurMessagesServeur();
  TRef<IInvocateurMultipleInterface> MulticastMessages() override { return FMulticast; }
  // Sends the message to every subscriber.
  void Notifier(const std::string& AMessage, const std::string& ATitre);

 private:
  TRef<IInvocateurMultipleInterface> FMulticast;
};

}  // namespace calvane
