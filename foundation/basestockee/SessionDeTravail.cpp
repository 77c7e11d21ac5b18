/*
 * Changes the session's state and notifies only on a real change; the flag is set first, so
 * handlers calling EstActive read the new state.
 */
#include "foundation/basestockee/SessionDeTravail.h"

namespace calvane {

void TRuzSessionDeTravail::Commencer() {
  if (FActive || !PeutCommencer()) return;
  FActive = true;
  Notifier();
}

void TRuzSessionDeTravail::Terminer() {
  if (!FActive) return;
  FActive = false;
  Notifier();
}

void TRuzSessionDeTravail::Notifier() {
  auto invocateur = FInvocateurs.InvocateurDeMethode<TSessionDeTravailChangeEvent>();
  if (invocateur) invocateur->GetInvocateur()(*this);
}

}  // namespace calvane
