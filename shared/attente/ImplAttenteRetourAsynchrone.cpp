/*
 * Waits for an asynchronous answer by handling one event of the main loop per call of
 * TraiterMessages, while other threads act on the wait through a posting handle and an atomic
 * flag.
 */
#include "shared/attente/ImplAttenteRetourAsynchrone.h"

#include <atomic>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "platform/mainloop/BouclePrincipale.h"

namespace calvane {

namespace {

class TAttenteRetourAsynchrone : public TObjetInterfacable,
                                 public virtual IAttenteRetourAsynchrone {
  CALVANE_CLASSE(TAttenteRetourAsynchrone, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IAttenteRetourAsynchrone)

 public:
  explicit TAttenteRetourAsynchrone(TBouclePrincipale& ABoucle)
      : FBoucle(ABoucle), FPoste(ABoucle.Poste()) {}

  void TraiterMessages() override {
    if (FInterrompue) throw EAbort("Le traitement a été interrompu.");
    if (FBoucle.Termine()) throw EAbort("Fermeture de l'application en cours");
    FBoucle.TraiterUnEvenement(true);
  }

  // An empty message is enough to end the loop's wait.
  void Reveiller() override {
    FPoste.Poster([] {});
  }

  void Interrompre() override {
    // The flag is set before the wake-up: in the other order the loop could wake, see no
    // interruption and wait again. It is never cleared, so an interrupted waiter cannot be used
    // for another wait.
    FInterrompue = true;
    Reveiller();
  }

 private:
  TBouclePrincipale& FBoucle;
  // Posting through this handle stays safe after the loop is gone.
  const TPosteBoucle FPoste;
  std::atomic<bool> FInterrompue{false};
};

}  // namespace

TRef<IAttenteRetourAsynchrone> CreerAttenteRetourAsynchrone(TBouclePrincipale& ABoucle) {
  return Creer<TAttenteRetourAsynchrone>(ABoucle);
}

}  // namespace calvane
