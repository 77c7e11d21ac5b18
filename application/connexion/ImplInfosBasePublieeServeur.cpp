/*
 * Stores a new state or name and tells the subscribers, but only when the value really differs.
 */
#include "application/connexion/ImplInfosBasePublieeServeur.h"

namespace calvane {

void TImplInfosBasePublieeServeur::SetEtat(uint8_t AEtat) {
  if (AEtat == FEtat) return;
  // The field is written before the notification, so a subscriber that reads it back through the
  // event gets the new value. Setting the same value again from a handler ends at the test above.
  FEtat = AEtat;
  Notifier(1);
}

void TImplInfosBasePublieeServeur::SetNom(const std::string& ANom) {
  if (ANom == FNom) return;
  FNom = ANom;
  Notifier(0);
}

void TImplInfosBasePublieeServeur::Notifier(uint8_t AGenre) {
  TInfosBasePublieeServeurChangeEvent evenement{*this, AGenre};
  FMulticast.InvocateurDeMethode<void(TInfosBasePublieeServeurChangeEvent&)>()->GetInvocateur()(
      evenement);
}

}  // namespace calvane
