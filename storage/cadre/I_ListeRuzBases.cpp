/*
 * Turns list events into publisher segments and back through the names of the enum values, and
 * finds the list in the interface registry.
 */
#include "storage/cadre/I_ListeRuzBases.h"

#include <any>

#include "foundation/objet/DictionnaireExtensions.h"

namespace calvane {

void TPublisherListeBases::NotifierListeBases(TypeEvenementListeBase AEvenement,
                                              TypeCoupleBaseXiRuzBase& ACouple) {
  // Holds a pointer to the caller's couple, so a subscriber must cast to exactly
  // TypeCoupleBaseXiRuzBase*.
  std::any argument = &ACouple;
  Notifier({TQSEvent::NomValeur(AEvenement)}, argument);
}

// AEvenement is left untouched when the answer is false.
bool TPublisherListeBases::QuelEvenementListeBases(std::string_view ASegment,
                                                   TypeEvenementListeBase& AEvenement) {
  for (TypeEvenementListeBase evenement : {ELB_AjoutCreation, ELB_AjoutManuel, ELB_Suppression}) {
    if (TQSEvent::NomValeur(evenement) != ASegment) continue;
    AEvenement = evenement;
    return true;
  }
  return false;
}

TRef<IListeRuzBases> ListeRuzBases() {
  return TSingletonDictionnaireExtensions::Extension<IListeRuzBases>();
}

}  // namespace calvane
