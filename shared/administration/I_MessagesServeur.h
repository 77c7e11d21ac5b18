#pragma once

#include <string>

#include "foundation/invocation/InterfaceInvocable.h"

namespace calvane {

// A message of the server for its administrators, forwarded to the administration programs.
#define CALVANE_METHODES_INotificationMessagesServeur(M) \
  M(void, SurAjoutMessage, (const std::string&, AMessage), (const std::string&, ATitre))
CALVANE_INTERFACE_INVOCABLE(INotificationMessagesServeur, ::calvane::IInterface,
                            "{757DC463-0148-4955-9BF3-E6E829CC350D}",
                            CALVANE_METHODES_INotificationMessagesServeur);

void EnregistrerNotificationMessagesServeur();

}  // namespace calvane
