/*
 * Finds the cache notifier through the base's invokers at each call and raises its event that
 * follows an upheaval.
 */
#include "services/annee/NotificationChamboulementBase.h"

#include "foundation/base/BaseXi.h"
#include "timetable/caches/NotifieurCSCache.h"

namespace calvane {

void NotifierChamboulement(TBaseXi& ABase) {
  ABase.Invocateurs()
      .InvocateurDe<INotifieurCSCache>()
      ->Invocateur<INotifieurCSCache>()
      ->ApresChamboulementBase();
}

}  // namespace calvane
