#pragma once

#include <functional>
#include <thread>

#include "platform/threads/Mutex.h"

namespace calvane {

// While it exists, SIGTERM and SIGINT no longer end the process: each one calls the stop action
// on a thread of its own (the action must be safe to call from any thread, such as asking the
// main loop to quit). Either signal, blocked by whoever started the process and already waiting,
// is taken as soon as it is made. The handlers in place before are put back on destruction. One
// instance at a time.
//
// A program makes it first thing, before what its action stops exists: the signals that come
// meanwhile are held, and the action linked later runs at once for them.
class TInterceptionSignauxArret {
 public:
  // The stop action while the link lives; the one held before it comes back after.
  class TLiaison {
   public:
    TLiaison(TInterceptionSignauxArret& AInterception, std::function<void()> AArret);
    ~TLiaison();
    TLiaison(const TLiaison&) = delete;
    TLiaison& operator=(const TLiaison&) = delete;

   private:
    TInterceptionSignauxArret& FInterception;
    std::function<void()> FPrecedente;
  };

  // Without an action yet: the signals are held until one is linked.
  TInterceptionSignauxArret();
  explicit TInterceptionSignauxArret(std::function<void()> AArret);
  ~TInterceptionSignauxArret();
  TInterceptionSignauxArret(const TInterceptionSignauxArret&) = delete;
  TInterceptionSignauxArret& operator=(const TInterceptionSignauxArret&) = delete;

 private:
  // Gives the action in place (empty: none), the one it replaces back; a signal held runs the
  // new one at once, on the calling thread.
  std::function<void()> Remplacer(std::function<void()> AArret);

  TMutex FVerrou;
  // The watcher thread runs it under the lock, the owner's thread changes it.
  std::function<void()> FArret CALVANE_GARDE_PAR(FVerrou);
  // A signal came while there was no action.
  bool FRecu CALVANE_GARDE_PAR(FVerrou) = false;
  int FTube[2] = {-1, -1};
  std::thread FVeilleur;
};

}  // namespace calvane
