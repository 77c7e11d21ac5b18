/*
 * Finds the grid notifier through the base's invokers and raises one of two events, for the grid's
 * definition or for the half-day absence place.
 */
#include "services/annee/NotificationGrille.h"

#include "foundation/base/BaseXi.h"
#include "schooldata/grille/NotifieurCSGrille.h"

namespace calvane {

namespace {

// Looked up at each call; nothing is kept between notices.
TRef<INotifieurCSGrille> NotifieurGrille(TBaseXi& ABase) {
  return ABase.Invocateurs()
      .InvocateurDe<INotifieurCSGrille>()
      ->Invocateur<INotifieurCSGrille>();
}

}  // namespace

void NotifierChangementDefinitionGrille(TBaseXi& ABase) {
  NotifieurGrille(ABase)->ApresChangementDefinitionGrille();
}

void NotifierChangementPlaceDemiJourneeAbsence(TBaseXi& ABase) {
  NotifieurGrille(ABase)->ApresChangementPlaceDemiJourneeAbsence();
}

}  // namespace calvane
