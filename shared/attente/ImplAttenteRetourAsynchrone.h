#pragma once

#include "foundation/objet/ObjetInterfacable.h"

namespace calvane {

class TBouclePrincipale;

// Lets the main thread keep handling its messages while it waits for an
// asynchronous answer (an outgoing request, a socket), and lets the wait be
// interrupted.
struct IAttenteRetourAsynchrone : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{6D833844-7B19-415A-8A8E-41181CDF1B18}");
  // Main thread. One step of the wait: raises EAbort "Le traitement a été
  // interrompu." once interrupted, or "Fermeture de l'application en cours" once
  // the main loop has ended; otherwise handles one message of the main loop,
  // waiting for one when none is queued.
  virtual void TraiterMessages() = 0;
  // Any thread: ends a pending TraiterMessages.
  virtual void Reveiller() = 0;
  // Any thread: the next TraiterMessages raises EAbort.
  virtual void Interrompre() = 0;
};

// A new waiter on the main loop. Reveiller and Interrompre touch only what is
// safe from another thread; a thread that calls them must not outlive the
// waiter (the waiting code joins it before letting go of the waiter).
TRef<IAttenteRetourAsynchrone> CreerAttenteRetourAsynchrone(TBouclePrincipale& ABoucle);

}  // namespace calvane
