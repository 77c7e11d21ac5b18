/*
 * Looks the listener up in the interface registry at each call, and does nothing when none is
 * found.
 */
#include "services/structure/NotificationChgtZAV.h"

#include "foundation/objet/DictionnaireExtensions.h"

namespace calvane {

void NotifierChgtZAV(int32_t AGenre) {
  if (const TRef<INotificationChgtZAV> ecouteur =
          TSingletonDictionnaireExtensions::Extension<INotificationChgtZAV>())
    ecouteur->Notifier(AGenre);
}

}  // namespace calvane
