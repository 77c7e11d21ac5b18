#pragma once

#include <chrono>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

#include "platform/mainloop/Tache.h"

namespace calvane {

// The message loop of the main thread: posted messages, timers, a main-loop pass run whenever
// the queue is empty, an idle pass, and a quit message.
//
// `Executer` runs, until the quit message has been taken:
//   if no event is pending, run the main-loop pass;
//   handle one message: dispatch one pending event, or when none run the idle pass, which
//   answers Done; when Done, wait for the next event, unless the idle pass dispatched events
//   itself through nested calls.
// then one more main-loop pass.
//
// One dispatch delivers one message: one posted item or one timer firing. Posted items come in
// posting order, timers in the order they fall due; a due timer goes before the items posted
// after it fell due, so neither kind starves the other. Handlers may pump the loop again
// (`TraiterUnEvenement`, `TraiterUnMessage`) to any depth while they wait; nested calls deliver
// posted items and other timers, each exactly once. A periodic timer is not delivered again
// while its own handler runs; it is rearmed when the handler returns. Nested waits should stop
// once `Termine` answers true: after the quit message, nothing may come to end a wait.
//
// Exceptions thrown by handlers are rethrown from the call that dispatched them, in order.
// `Executer` passes every exception (from handlers, passes and hooks) to the exception hook and
// goes on; the default hook writes the message to stderr.
//
// Threads: the thread that constructs the loop is its main thread (the process's main thread,
// see ThreadPrincipal.h, until the loop is destroyed) and the loop's context becomes that
// thread's default GLib context until destruction (with cbParDefaut, the loop uses GLib's
// default context and leaves the thread's default as it is). `Poster`, `PosterSansReveil`,
// `Reveiller`, `Poste`, `Quitter`, `EstThreadPrincipal` and `Termine` may be called from any
// thread; everything else only on the main thread (other threads get EErreurPlateforme), and
// the loop is destroyed on the main thread, outside its own handlers. Threads that may outlive
// the loop post through a `TPosteBoucle`; items still queued when the loop is destroyed are
// dropped, and so are those posted after.
class TBouclePrincipale;

// A counted handle to post to a loop from any thread; it may outlive the loop.
class TPosteBoucle {
 public:
  TPosteBoucle() = default;
  // Queues ATache as TBouclePrincipale::Poster does. Once the loop is destroyed (or with an
  // empty handle) the task is dropped, destroyed on the calling thread, and the answer is false.
  bool Poster(TTache ATache) const;

 private:
  friend class TBouclePrincipale;
  struct TFile;
  explicit TPosteBoucle(std::shared_ptr<TFile> AFile) : FFile(std::move(AFile)) {}
  std::shared_ptr<TFile> FFile;
};

// Where a loop's events live: a GLib context of its own, or the default one, which Qt's
// dispatcher runs on the main thread, so that Qt's events and the loop's share one loop.
enum TypeContexteBoucle : std::uint8_t { cbPropre, cbParDefaut };

class TBouclePrincipale {
 public:
  using TypeIdMinuterie = std::uint64_t;

  explicit TBouclePrincipale(TypeContexteBoucle AContexte = cbPropre);
  ~TBouclePrincipale();
  TBouclePrincipale(const TBouclePrincipale&) = delete;
  TBouclePrincipale& operator=(const TBouclePrincipale&) = delete;

  // Any thread. Queues AMessage for the main thread; messages are delivered in posting order.
  // An empty task is refused with EErreurPlateforme.
  void Poster(TTache AMessage);
  // Any thread. Queues AMessage as Poster does, in the same order, without waking a main thread
  // that waits: it is delivered at the loop's next turn (an iteration that does not wait, a
  // timer, or a post or `Reveiller` that wakes it), for work that may wait for it.
  void PosterSansReveil(TTache AMessage);
  // Any thread. Wakes the main thread if it waits, so that what was queued without waking it
  // is delivered.
  void Reveiller();
  // Any thread. A handle for posting that stays safe to use after the loop is destroyed.
  TPosteBoucle Poste() const;

  // Any thread. Posts the quit message behind the messages already queued; when it is taken,
  // the quit hook runs and the loop is marked terminated (also when the hook throws). A second
  // call while a quit message is still queued does nothing.
  void Quitter();

  // Any thread.
  bool EstThreadPrincipal() const;
  // Any thread. True once the quit message has been taken.
  bool Termine() const;

  // Main thread. Runs the loop until terminated (at once when already terminated), then one
  // more main-loop pass. Never throws because of a handler or a hook.
  void Executer();

  // Main thread. Dispatches one pending event; when none and AAttendre, waits for one and
  // dispatches it. Answers whether an event was dispatched (a wait may end without one when
  // the context is woken). The exception of the dispatched handler is rethrown here.
  bool TraiterUnEvenement(bool AAttendre);

  // Main thread. Handles one message as `Executer` does: one pending event, or the idle pass
  // followed, when it answers Done and the loop is not terminated, by a wait for the next event
  // (which is dispatched). No wait when the idle pass dispatched events itself, through nested
  // calls: the caller looks at its condition again first. Exceptions propagate.
  void TraiterUnMessage();

  // Main thread. For a loop run by another dispatcher about to sleep (Qt's own event loops):
  // the main-loop pass, then the idle pass. Answers whether the dispatcher may sleep now: not
  // when the idle pass answered "not done" or dispatched events itself. Never throws because of
  // a pass: failures go to the exception hook.
  bool ExecuterPassesAvantAttente();

  // Main thread. True when an event of any kind is ready to be dispatched.
  bool EvenementsEnAttente() const;

  // Main thread. Starts a timer whose first firing is AIntervalle from now (a negative interval
  // counts as zero; a periodic interval below one millisecond counts as one millisecond).
  // Answers its identifier, never 0.
  TypeIdMinuterie DemarrerMinuterie(std::chrono::milliseconds AIntervalle, bool APeriodique,
                                    std::function<void()> AAction);
  // Main thread. Cancels the timer: it will not fire again, also when called from its own
  // handler. Answers false when the timer is unknown or was a one-shot that already fired.
  bool ArreterMinuterie(TypeIdMinuterie AId);

  // Main thread. Hooks; an empty function removes the hook.
  void DefinirCrochetBouclePrincipale(std::function<void()> ACrochet);
  // Answers Done: false asks to be called again without waiting. No hook: Done.
  void DefinirCrochetIdle(std::function<bool()> ACrochet);
  void DefinirCrochetQuitter(std::function<void()> ACrochet);
  void DefinirCrochetException(std::function<void(std::exception_ptr)> ACrochet);
  // Main thread. The exception hook in place (empty for none), so that a caller that replaces
  // it for a while can put it back.
  std::function<void(std::exception_ptr)> CrochetException() const;
  // Main thread. For a loop run by another dispatcher (Qt's own event loops): the failures of
  // the handlers that dispatcher ran, kept until a call of this loop takes them, go to the
  // exception hook now, in order.
  void SignalerExceptionsEnAttente();

 private:
  struct TImpl;
  std::unique_ptr<TImpl> FImpl;
};

}  // namespace calvane
