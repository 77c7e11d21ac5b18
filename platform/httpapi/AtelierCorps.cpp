#include "platform/httpapi/AtelierCorps.h"

#include <utility>

namespace calvane {

TAtelierCorps::TAtelierCorps() : FThread([this] { Travailler(); }) {}

TAtelierCorps::~TAtelierCorps() {
  {
    const TVerrouMutex verrou(FVerrou);
    FArret = true;
  }
  FCondition.notify_one();
  FThread.join();
}

void TAtelierCorps::Confier(std::function<void()> ATache) {
  {
    const TVerrouMutex verrou(FVerrou);
    FTaches.push_back(std::move(ATache));
  }
  // Without a waiter, glibc's signal is a read of the condition's counters, no system call:
  // a busy workshop costs the poster nothing beyond the lock.
  FCondition.notify_one();
}

void TAtelierCorps::Travailler() {
  std::vector<std::function<void()>> lot;
  for (;;) {
    {
      TVerrouMutex verrou(FVerrou);
      while (FTaches.empty() && !FArret) verrou.Attendre(FCondition);
      if (FArret) return;
      // Everything given so far at once: one lock and, when the calls come faster than they are
      // made, no sleep between them.
      lot.swap(FTaches);
    }
    for (std::function<void()>& tache : lot) {
      if (FArret.load(std::memory_order_relaxed)) return;
      try {
        tache();
      } catch (...) {
        // A task answers for its own failures; one that still raises loses its result alone.
      }
    }
    lot.clear();
  }
}

}  // namespace calvane
