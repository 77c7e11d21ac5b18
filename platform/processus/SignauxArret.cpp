/*
 * Turns SIGTERM and SIGINT into an ordinary function call: the handler writes a byte on a pipe,
 * and a watcher thread reads it, then runs FArret or notes the signal in FRecu. GTubeSignaux gives
 * the handler the write end and, when it is not -1, marks that an instance exists. Remplacer
 * changes the action under the lock the watcher holds while running it, and TLiaison uses it to
 * set an action and later put the former one back.
 */
#include "platform/processus/SignauxArret.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <utility>

#include "platform/erreurs/Exception.h"

namespace calvane {

namespace {

std::atomic<int> GTubeSignaux{-1};
struct sigaction GAncienTerm {};
struct sigaction GAncienInt {};

constexpr char KOctetSignal = 'S';
constexpr char KOctetFin = 'F';

void SurSignal(int) {
  // write may change errno, which the interrupted code may be about to read.
  const int sauvegarde = errno;
  const int tube = GTubeSignaux.load();
  if (tube >= 0) (void)!::write(tube, &KOctetSignal, 1);
  errno = sauvegarde;
}

}  // namespace

TInterceptionSignauxArret::TInterceptionSignauxArret()
    : TInterceptionSignauxArret(std::function<void()>()) {}

TInterceptionSignauxArret::TInterceptionSignauxArret(std::function<void()> AArret)
    : FArret(std::move(AArret)) {
  if (::pipe2(FTube, O_CLOEXEC) != 0)
    throw EErreurPlateforme("Impossible d'intercepter les signaux d'arrêt");
  int attendu = -1;
  // The exchange succeeds only from -1, so a second instance fails here, before it touches the
  // handlers.
  if (!GTubeSignaux.compare_exchange_strong(attendu, FTube[1])) {
    ::close(FTube[0]);
    ::close(FTube[1]);
    throw EErreurPlateforme("Les signaux d'arrêt sont déjà interceptés");
  }
  FVeilleur = std::thread([this] {
    for (;;) {
      char octet = 0;
      const ssize_t n = ::read(FTube[0], &octet, 1);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0 || octet == KOctetFin) return;
      // Run under the lock: once the action is replaced, no call of it is under way, and what
      // it reaches may go.
      const TVerrouMutex verrou(FVerrou);
      if (FArret)
        FArret();
      else
        FRecu = true;
    }
  });
  // Installed once the pipe and the watcher are ready, so the first signal already has a reader.
  struct sigaction action {};
  action.sa_handler = SurSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  ::sigaction(SIGTERM, &action, &GAncienTerm);
  ::sigaction(SIGINT, &action, &GAncienInt);
  // A stop signal left blocked by the starter would wait for ever: one already sent comes now.
  sigset_t arrets;
  sigemptyset(&arrets);
  sigaddset(&arrets, SIGTERM);
  sigaddset(&arrets, SIGINT);
  ::pthread_sigmask(SIG_UNBLOCK, &arrets, nullptr);
}

std::function<void()> TInterceptionSignauxArret::Remplacer(std::function<void()> AArret) {
  bool recu = false;
  std::function<void()> precedente;
  {
    const TVerrouMutex verrou(FVerrou);
    precedente = std::exchange(FArret, AArret);
    // An empty action leaves the held signal for the next one. FRecu is a flag, so several held
    // signals give one call.
    if (AArret) recu = std::exchange(FRecu, false);
  }
  if (recu) AArret();
  return precedente;
}

TInterceptionSignauxArret::TLiaison::TLiaison(TInterceptionSignauxArret& AInterception,
                                              std::function<void()> AArret)
    : FInterception(AInterception), FPrecedente(AInterception.Remplacer(std::move(AArret))) {}

TInterceptionSignauxArret::TLiaison::~TLiaison() {
  // Nested links must end in the reverse order of their making, or an older action would replace a
  // newer one.
  FInterception.Remplacer(std::move(FPrecedente));
}

TInterceptionSignauxArret::~TInterceptionSignauxArret() {
  ::sigaction(SIGTERM, &GAncienTerm, nullptr);
  ::sigaction(SIGINT, &GAncienInt, nullptr);
  // The end byte queues behind the signals already written, so the watcher handles those before it
  // returns.
  GTubeSignaux = -1;
  (void)!::write(FTube[1], &KOctetFin, 1);
  FVeilleur.join();
  ::close(FTube[0]);
  ::close(FTube[1]);
}

}  // namespace calvane
