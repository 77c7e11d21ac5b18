/*
 * Drives TBouclePrincipale through its hooks, posted items, timers, nested waits, wake-ups and
 * thread checks. Handlers append to a trace or a counter, and each case compares the result with
 * the exact order expected. Some cases run Executer until a handler calls Quitter; others pump
 * events one by one, often through AttendreQue. Handlers run on the thread that pumps the loop,
 * which is why the traces they write need no lock. Where a fault could leave the loop asleep, a
 * TGarde on its own thread ends it, and the case then fails on the answer of Arreter.
 */
#include <glib.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <latch>
#include <map>
#include <memory>
#include <mutex>
#include <ostream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/erreurs/Exception.h"
#include "platform/mainloop/BouclePrincipale.h"
#include "platform/mainloop/SourceIdle.h"
#include "platform/processus/ThreadPrincipal.h"

namespace calvane {
namespace {

using namespace std::chrono_literals;

// Ends a loop that would otherwise hang, so that a fault fails the test instead of blocking it.
// AReveil, when given, wakes the loop's context besides, for a test of the loop's own wake-ups.
class TGarde {
 public:
  // The guard keeps a reference to the loop, so it must be declared after the loop and thus
  // destroyed before it. AReveil is moved into the thread's closure and may be empty.
  explicit TGarde(TBouclePrincipale& ABoucle, std::chrono::seconds ADelai = 60s,
                  std::function<void()> AReveil = {})
      : FThread([this, &ABoucle, ADelai, reveil = std::move(AReveil)] {
          std::unique_lock<std::mutex> verrou(FVerrou);
          // With a predicate, wait_for ignores spurious wake-ups and gives false only if the delay
          // ran out while FFin was still unset, so a guard stopped in time never touches the loop.
          if (!FCondition.wait_for(verrou, ADelai, [this] { return FFin; })) {
            FDeclenchee = true;
            ABoucle.Quitter();
            // Called after Quitter, so that a loop woken this way already finds the quit request.
            if (reveil) reveil();
          }
        }) {}
  // Destroying a std::thread that is still joinable ends the process, so a case that leaves early
  // must still go through the join.
  ~TGarde() { Arreter(); }

  // Answers whether the loop had to be ended by the guard.
  bool Arreter() {
    {
      std::lock_guard<std::mutex> verrou(FVerrou);
      FFin = true;
    }
    FCondition.notify_one();
    // The join comes before FDeclenchee is read, which makes the read free of a race without the
    // lock. A second call, such as the destructor's after an explicit one, skips the join and
    // gives the same answer.
    if (FThread.joinable()) FThread.join();
    return FDeclenchee;
  }

 private:
  std::mutex FVerrou;
  std::condition_variable FCondition;
  bool FFin = false;
  bool FDeclenchee = false;
  // Declared last because members are initialised in declaration order: the thread starts at once
  // and uses the mutex, the condition and both flags.
  std::thread FThread;
};

// Pumps the loop until APredicat holds; false when the loop was terminated first.
bool AttendreQue(TBouclePrincipale& ABoucle, const std::function<bool()>& APredicat) {
  // The condition is tested before each event, so nothing is pumped if it already holds, and no
  // event beyond the one that fulfils it is taken.
  while (!APredicat()) {
    if (ABoucle.Termine()) return false;
    // True lets the call wait for an event. A condition that only another thread changes, without
    // posting or waking, would therefore not be noticed.
    ABoucle.TraiterUnEvenement(true);
  }
  return true;
}

std::string Message(const std::exception_ptr& AException) {
  try {
    // Rethrowing is the way to reach the object behind an exception_ptr. The pointer must not be
    // null, since rethrowing a null one is undefined.
    std::rethrow_exception(AException);
  } catch (const std::exception& AErreur) {
    return AErreur.what();
  } catch (...) {
    return "?";
  }
}

// The order in which the loop runs its hooks and handlers: P main-loop pass, I idle pass,
// Q quit hook, [message] exception hook; the cases add their own letters.
struct TCasTrace {
  const char* FNom;
  // Runs after the default hooks are set and before the loop starts. A case that replaces a hook
  // loses that hook's default letter and has to add it itself.
  std::function<void(TBouclePrincipale&, std::string&)> FPreparer;
  const char* FAttendu;
};

// googletest finds this overload by argument lookup and prints the case by its name rather than as
// raw bytes.
void PrintTo(const TCasTrace& ACas, std::ostream* AFlux) {
  *AFlux << ACas.FNom;
}

class TraceDeLaBoucle : public ::testing::TestWithParam<TCasTrace> {};

TEST_P(TraceDeLaBoucle, RunsHooksInLoopOrder) {
  TBouclePrincipale boucle;
  std::string trace;
  boucle.DefinirCrochetBouclePrincipale([&] { trace += 'P'; });
  boucle.DefinirCrochetIdle([&] {
    trace += 'I';
    return true;
  });
  boucle.DefinirCrochetQuitter([&] { trace += 'Q'; });
  boucle.DefinirCrochetException(
      [&](std::exception_ptr AException) { trace += '[' + Message(AException) + ']'; });
  GetParam().FPreparer(boucle, trace);
  // Started once the case is prepared, so its delay covers the run of the loop alone.
  TGarde garde(boucle);
  boucle.Executer();
  // False means that the loop ended by itself; a trace cut short by the guard would otherwise look
  // like a mere difference in order.
  EXPECT_FALSE(garde.Arreter());
  EXPECT_TRUE(boucle.Termine());
  EXPECT_EQ(trace, GetParam().FAttendu);
}

const TCasTrace CasTrace[] = {
    {"PassOnlyWhenQueueEmpty",
     [](TBouclePrincipale& B, std::string& T) {
       // The quit request queues behind the three items, giving MMM then Q. No P comes between
       // them because the pass waits for an empty queue; the single P is the one that follows the
       // quit hook.
       for (int i = 0; i < 3; ++i) B.Poster([&T] { T += 'M'; });
       B.Quitter();
     },
     "MMMQP"},
    {"SecondQuitWhilePendingIgnored",
     [](TBouclePrincipale& B, std::string&) {
       B.Quitter();
       B.Quitter();
     },
     "QP"},
    {"IdleNotDoneCalledAgainWithoutWaiting",
     [](TBouclePrincipale& B, std::string& T) {
       // The hook answers false for n = 1 to 4, so it is called again with no event to wake the
       // loop, each time after another P. At n = 5 it quits, which makes five PI pairs before QP.
       B.DefinirCrochetIdle([&B, &T, n = 0]() mutable {
         T += 'I';
         if (++n < 5) return false;
         B.Quitter();
         return true;
       });
     },
     "PIPIPIPIPIQP"},
    {"QuitFromAnotherThreadWakesTheWait",
     [](TBouclePrincipale& B, std::string& T) {
       // Shared because both hooks use the thread after this preparing function has returned.
       auto ouvrier = std::make_shared<std::thread>();
       B.DefinirCrochetIdle([&B, &T, ouvrier] {
         T += 'I';
         // Assigning to a thread that is still joinable would end the process, so a further idle
         // pass must not start a second one.
         if (!ouvrier->joinable()) *ouvrier = std::thread([&B] { B.Quitter(); });
         return true;
       });
       B.DefinirCrochetQuitter([&T, ouvrier] {
         T += 'Q';
         // The worker exists by now, since its Quitter is what led to this hook; joining here
         // leaves no joinable thread behind when the hooks are destroyed.
         ouvrier->join();
       });
     },
     "PIQP"},
    {"TimerWakesTheWait",
     [](TBouclePrincipale& B, std::string& T) {
       // Started by the idle pass, so that it cannot be due before the loop first looks.
       B.DefinirCrochetIdle([&B, &T] {
         T += 'I';
         // The idle pass answers done, so the loop sleeps until the timer. T is followed directly
         // by Q, without another P, because the quit request is already waiting when the handler
         // returns.
         B.DemarrerMinuterie(1ms, false, [&B, &T] {
           T += 'T';
           B.Quitter();
         });
         return true;
       });
     },
     "PITQP"},
    {"ExceptionOfPostedItemReportedAndLoopGoesOn",
     [](TBouclePrincipale& B, std::string& T) {
       // The exception goes to the exception hook as [boum] and the next item still runs.
       B.Poster([] { throw std::runtime_error("boum"); });
       B.Poster([&T] { T += 'M'; });
       B.Quitter();
     },
     "[boum]MQP"},
    {"ThrowingQuitHookStillEndsTheLoop",
     [](TBouclePrincipale& B, std::string& T) {
       B.DefinirCrochetQuitter([&T] {
         T += 'Q';
         // The failure is reported, yet the loop counts as ended and still makes its closing pass,
         // hence Q[fin]P.
         throw std::runtime_error("fin");
       });
       B.Quitter();
     },
     "Q[fin]P"},
    {"FailingPassDoesNotStopMessages",
     [](TBouclePrincipale& B, std::string& T) {
       B.DefinirCrochetBouclePrincipale([&B, &T] {
         T += 'P';
         // The expected trace has 18 characters, so the bound of 40 is out of reach unless the
         // pass is repeated without the idle hook getting its turn.
         if (T.size() > 40) B.Quitter();  // ends a loop that would spin on the pass
         throw std::runtime_error("passe");
       });
       B.DefinirCrochetIdle([&B, &T] {
         T += 'I';
         // Reaching this line shows that a main-loop pass that throws does not keep the idle pass
         // from running.
         B.Quitter();
         return true;
       });
     },
     "P[passe]IQP[passe]"},
    {"ThrowingIdleCountsAsDone",
     [](TBouclePrincipale& B, std::string& T) {
       B.DefinirCrochetIdle([&B, &T, n = 0]() mutable -> bool {
         T += 'I';
         if (++n > 1) return true;
         B.DemarrerMinuterie(1ms, false, [&B, &T] {
           T += 'T';
           B.Quitter();
         });
         throw std::runtime_error("idle");
       });
     },
     "PI[idle]TQP"},
    {"NestedMessageStepRunsIdleThenWaits",
     [](TBouclePrincipale& B, std::string& T) {
       B.Poster([&B, &T] {
         T += 'M';
         // The queue is empty inside the handler, so this nested step runs the idle pass, which
         // posts N, and then delivers N before returning. No P appears because the nested step
         // leaves the main-loop pass out.
         B.TraiterUnMessage();
         B.Quitter();
       });
       B.DefinirCrochetIdle([&B, &T] {
         T += 'I';
         B.Poster([&T] { T += 'N'; });
         return true;
       });
     },
     "MINQP"},
};

INSTANTIATE_TEST_SUITE_P(Cas, TraceDeLaBoucle, ::testing::ValuesIn(CasTrace),
                         [](const auto& AInfo) { return std::string(AInfo.param.FNom); });

TEST(BouclePrincipale, PostsFromEightThreadsArriveOnceInPostingOrder) {
  constexpr int kThreads = 8;
  constexpr int kParThread = 5000;
  TBouclePrincipale boucle;
  // Filled by the posted items, which run on the loop's thread, and not by the posting threads;
  // that is why eight producers need no lock here.
  std::vector<std::vector<int>> recus(kThreads);
  int total = 0;
  int horsThreadPrincipal = 0;
  // Releases the threads together, so that their posts really compete.
  std::latch depart(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      depart.arrive_and_wait();
      for (int i = 0; i < kParThread; ++i)
        boucle.Poster([&, t, i] {
          if (!boucle.EstThreadPrincipal()) ++horsThreadPrincipal;
          recus[t].push_back(i);
          // The 40,000th delivery (8 times 5,000) ends the loop. If an item were lost, the count
          // would stay short and the guard would step in.
          if (++total == kThreads * kParThread) boucle.Quitter();
        });
    });
  TGarde garde(boucle);
  boucle.Executer();
  for (auto& thread : threads) thread.join();
  EXPECT_FALSE(garde.Arreter());
  EXPECT_EQ(horsThreadPrincipal, 0);
  std::vector<int> attendu(kParThread);
  // Comparing with 0 to 4,999 in sequence catches loss, duplicates and disorder at once. Order is
  // checked within each thread; between threads none is promised.
  for (int i = 0; i < kParThread; ++i) attendu[i] = i;
  for (int t = 0; t < kThreads; ++t) EXPECT_EQ(recus[t], attendu) << "thread " << t;
}

TEST(BouclePrincipale, NestedWaitsDeliverPostsAndTimersOnce) {
  // A posts B, B starts the one-shot timer U, U posts C, C starts the periodic timer V; each
  // waits, nested, for what it started, so V fires five handlers deep.
  TBouclePrincipale boucle;
  std::map<std::string, int> vus;
  std::map<std::string, bool> finis;
  int profondeur = 0;
  int profondeurMax = 0;
  TBouclePrincipale::TypeIdMinuterie v = 0;

  // Wraps a body so that its runs and its nesting depth are recorded. The name and body are
  // captured by copy because the handler outlives this call. finis is set after the body returns,
  // so waiting on it means waiting for everything nested inside as well.
  auto gestionnaire = [&](const std::string& ANom, std::function<void()> ACorps) {
    return [&, ANom, ACorps] {
      ++vus[ANom];
      profondeurMax = std::max(profondeurMax, ++profondeur);
      ACorps();
      --profondeur;
      finis[ANom] = true;
    };
  };
  const auto attendre = [&](const std::function<bool()>& APredicat) {
    EXPECT_TRUE(AttendreQue(boucle, APredicat));
  };
  const auto gestionnaireV = gestionnaire("V", [&] {
    // V cancels itself from its own handler at the third firing, so the count of 3 expected below
    // also shows that cancelling takes effect at once.
    if (vus["V"] == 3) {
      EXPECT_TRUE(boucle.ArreterMinuterie(v));
    }
  });
  const auto gestionnaireC = gestionnaire("C", [&] {
    // v is assigned before the timer can fire, because firing needs the loop to be pumped, which
    // the wait on the next line does.
    v = boucle.DemarrerMinuterie(1ms, true, gestionnaireV);
    attendre([&] { return vus["V"] >= 3; });
  });
  const auto gestionnaireU = gestionnaire("U", [&] {
    boucle.Poster(gestionnaireC);
    attendre([&] { return finis["C"]; });
  });
  const auto gestionnaireB = gestionnaire("B", [&] {
    boucle.DemarrerMinuterie(1ms, false, gestionnaireU);
    attendre([&] { return finis["U"]; });
  });
  // The chain unwinds from the inside: C ends once V has fired three times, then U, B and A end in
  // turn, each released by the finis flag of the one it started.
  const auto gestionnaireA = gestionnaire("A", [&] {
    boucle.Poster(gestionnaireB);
    attendre([&] { return finis["B"]; });
    // Many periods of V later: V, still armed, would fire before this one.
    boucle.DemarrerMinuterie(20ms, false, [&] { boucle.Quitter(); });
  });
  boucle.Poster(gestionnaireA);
  TGarde garde(boucle);
  boucle.Executer();
  EXPECT_FALSE(garde.Arreter());
  EXPECT_EQ(vus, (std::map<std::string, int>{{"A", 1}, {"B", 1}, {"C", 1}, {"U", 1}, {"V", 3}}));
  // A, B, U, C and V are on the stack together, which makes five.
  EXPECT_EQ(profondeurMax, 5);
}

// What an idle pass does, nested, that ends the caller's wait: the wait must look again
// instead of sleeping on an event that was already taken.
struct TCasPasseIdleImbriquee {
  const char* Nom;
  // Must set AArrive by an event that it delivers itself, within the nested call, so that no event
  // is left to wake the caller's wait.
  std::function<void(TBouclePrincipale&, bool& AArrive)> Passe;
};

std::ostream& operator<<(std::ostream& AFlux, const TCasPasseIdleImbriquee& ACas) {
  return AFlux << ACas.Nom;
}

class PasseIdleImbriquee : public ::testing::TestWithParam<TCasPasseIdleImbriquee> {};

TEST_P(PasseIdleImbriquee, TheWaitLooksAgainBeforeSleeping) {
  TBouclePrincipale boucle;
  bool arrive = false;
  bool armee = false;
  int profondeur = 0;
  // Acts once per arming and at the outermost level only; passes that run while the case pumps the
  // loop find profondeur above 0 and answer done.
  boucle.DefinirCrochetIdle([&] {
    if (!armee || profondeur > 0) return true;
    // Disarmed before the case runs, so a later pass in the same turn does not repeat it.
    armee = false;
    ++profondeur;
    GetParam().Passe(boucle, arrive);
    --profondeur;
    return true;
  });
  TGarde garde(boucle, 10s);
  // Each turn arms the hook again. If the wait slept after its condition was met, the guard would
  // end the loop after 10 s, both conditions would stop, and the check below would fail.
  for (int tour = 0; tour < 500 && !boucle.Termine(); ++tour) {
    arrive = false;
    armee = true;
    while (!arrive && !boucle.Termine()) boucle.TraiterUnMessage();
  }
  EXPECT_FALSE(garde.Arreter());
}

INSTANTIATE_TEST_SUITE_P(
    BouclePrincipale, PasseIdleImbriquee,
    ::testing::Values(TCasPasseIdleImbriquee{"PosteTraiteEnImbrique",
                                             [](TBouclePrincipale& ABoucle, bool& AArrive) {
                                               ABoucle.Poster([&AArrive] { AArrive = true; });
                                               // Pumps without waiting until nothing is left, so
                                               // the item just posted is consumed here, under the
                                               // outer wait.
                                               while (ABoucle.TraiterUnEvenement(false)) {
                                               }
                                             }},
                      TCasPasseIdleImbriquee{"MinuterieDeclencheeEnImbrique",
                                             [](TBouclePrincipale& ABoucle, bool& AArrive) {
                                               ABoucle.DemarrerMinuterie(
                                                   0ms, false, [&AArrive] { AArrive = true; });
                                               // May wait, because the timer has to be delivered by
                                               // this nested call and not by the outer one.
                                               ABoucle.TraiterUnEvenement(true);
                                             }},
                      TCasPasseIdleImbriquee{"PosteDUnAutreThreadTraiteEnImbrique",
                                             [](TBouclePrincipale& ABoucle, bool& AArrive) {
                                               // Joined before the pumping starts, so the item is
                                               // already queued, together with whatever wake-up
                                               // came with it, when the main thread goes to fetch
                                               // it.
                                               std::thread([&ABoucle, &AArrive] {
                                                 ABoucle.Poster([&AArrive] { AArrive = true; });
                                               }).join();
                                               while (!AArrive) ABoucle.TraiterUnEvenement(true);
                                             }}),
    [](const ::testing::TestParamInfo<TCasPasseIdleImbriquee>& AInfo) {
      return std::string(AInfo.param.Nom);
    });

TEST(BouclePrincipale, AnIdlePassThatDidWorkKeepsANestedWaitFromSleeping) {
  // The nested pass answers "not done" after meeting the condition; the pass around it,
  // unaware, answers Done.
  TBouclePrincipale boucle;
  bool arrive = false;
  int profondeur = 0;
  boucle.DefinirCrochetIdle([&] {
    // Once the condition is met, later passes answer done. The single "not done" of the nested
    // pass is then the only sign the loop gets that work happened.
    if (arrive) return true;
    if (profondeur > 0) {
      arrive = true;
      return false;
    }
    ++profondeur;
    // Runs the idle hook a second time, at depth 1, which sets arrive. No event is posted, so
    // neither this step nor the outer one may go to sleep afterwards.
    boucle.TraiterUnMessage();
    --profondeur;
    return true;
  });
  TGarde garde(boucle, 10s);
  for (int tour = 0; tour < 500 && !boucle.Termine(); ++tour) {
    arrive = false;
    while (!arrive && !boucle.Termine()) boucle.TraiterUnMessage();
  }
  EXPECT_FALSE(garde.Arreter());
}

TEST(BouclePrincipale, ExceptionIsRethrownByTheNestedCallThatDispatchedIt) {
  TBouclePrincipale boucle;
  std::vector<std::string> signalees;
  std::string attrapee;
  boucle.DefinirCrochetException(
      [&](std::exception_ptr AException) { signalees.push_back(Message(AException)); });
  boucle.Poster([&] {
    boucle.Poster([] { throw std::runtime_error("interne"); });
    try {
      // This nested call dispatches the throwing item, so the exception comes out here and the
      // exception hook does not see it.
      boucle.TraiterUnEvenement(true);
    } catch (const std::runtime_error& AErreur) {
      attrapee = AErreur.what();
    }
    // Asked for before the throw, otherwise the statement would be skipped and Executer would go
    // on waiting.
    boucle.Quitter();
    throw std::logic_error("externe");
  });
  boucle.Executer();
  EXPECT_EQ(attrapee, "interne");
  // Only the exception of the item that Executer itself dispatched reaches the hook.
  EXPECT_EQ(signalees, std::vector<std::string>{"externe"});
}

TEST(BouclePrincipale, AHookReplacedForAWhileIsPutBackFromItsGetter) {
  TBouclePrincipale boucle;
  // Without a hook the getter gives an empty function, so a caller can put back "none" in the same
  // way as a real hook.
  EXPECT_FALSE(boucle.CrochetException());
  std::vector<std::string> signalees;
  boucle.DefinirCrochetException(
      [&](std::exception_ptr AException) { signalees.push_back("avant " + Message(AException)); });
  boucle.Poster([&] {
    const std::function<void(std::exception_ptr)> precedent = boucle.CrochetException();
    boucle.DefinirCrochetException([&](std::exception_ptr AException) {
      signalees.push_back("pendant " + Message(AException));
    });
    // Every pass now throws, so each explicit run of the passes reports once through whichever
    // exception hook is in place at that moment.
    boucle.DefinirCrochetIdle([]() -> bool { throw std::runtime_error("passe"); });
    boucle.ExecuterPassesAvantAttente();
    boucle.DefinirCrochetException(precedent);
    boucle.ExecuterPassesAvantAttente();
    // Removed before control returns to the loop, so that no further pass can add to signalees.
    boucle.DefinirCrochetIdle(nullptr);
    boucle.Quitter();
  });
  boucle.Executer();
  EXPECT_EQ(signalees, (std::vector<std::string>{"pendant passe", "avant passe"}));
}

TEST(BouclePrincipale, CancelledTimerNeverFires) {
  TBouclePrincipale boucle;
  std::string ordre;
  using Id = TBouclePrincipale::TypeIdMinuterie;
  // Declared ahead of the first timer because that timer's handler captures it by reference; it
  // holds the real identifier before any pumping begins.
  Id b = 0;
  const Id a = boucle.DemarrerMinuterie(5ms, false, [&] {
    ordre += 'A';
    EXPECT_TRUE(boucle.ArreterMinuterie(b));  // cancelled by another timer's handler
  });
  b = boucle.DemarrerMinuterie(10ms, false, [&] { ordre += 'B'; });
  const Id c = boucle.DemarrerMinuterie(15ms, false, [&] { ordre += 'C'; });
  // Due as soon as it is started, yet it does not run: handlers are called while the loop is
  // pumped, so the cancellation below still comes in time.
  const Id d = boucle.DemarrerMinuterie(0ms, false, [&] { ordre += 'D'; });
  boucle.DemarrerMinuterie(30ms, false, [&] { ordre += 'E'; });
  EXPECT_TRUE(boucle.ArreterMinuterie(c));
  EXPECT_TRUE(boucle.ArreterMinuterie(d));
  // Cancelling answers true once. A timer already cancelled, the identifier 0 and a number never
  // given out all answer false and raise nothing.
  EXPECT_FALSE(boucle.ArreterMinuterie(d));
  EXPECT_FALSE(boucle.ArreterMinuterie(0));
  EXPECT_FALSE(boucle.ArreterMinuterie(9999));

  TGarde garde(boucle);
  // E is due at 30 ms, later than B, C and D would have been, so its arrival shows that these had
  // their chance and stayed silent.
  EXPECT_TRUE(AttendreQue(boucle, [&] { return ordre.find('E') != std::string::npos; }));
  EXPECT_FALSE(garde.Arreter());
  EXPECT_EQ(ordre, "AE");
  EXPECT_FALSE(boucle.ArreterMinuterie(a));  // a one-shot that fired is gone
}

TEST(BouclePrincipale, LongestIntervalDoesNotOverflow) {
  TBouclePrincipale boucle;
  bool declenchee = false;
  const auto id =
      boucle.DemarrerMinuterie(std::chrono::milliseconds::max(), true, [&] { declenchee = true; });
  EXPECT_FALSE(boucle.EvenementsEnAttente());
  EXPECT_FALSE(boucle.TraiterUnEvenement(false));
  EXPECT_TRUE(boucle.ArreterMinuterie(id));
  EXPECT_FALSE(declenchee);
}

TEST(BouclePrincipale, TimersFireInDueOrder) {
  TBouclePrincipale boucle;
  std::string ordre;
  // Due times count from each start: the gaps stay far above the pauses that a
  // loaded machine puts between two consecutive starts.
  boucle.DemarrerMinuterie(300ms, false, [&] { ordre += '3'; });
  // Started out of order on purpose: delivery in order of starting would give 312.
  boucle.DemarrerMinuterie(100ms, false, [&] { ordre += '1'; });
  boucle.DemarrerMinuterie(200ms, false, [&] { ordre += '2'; });
  TGarde garde(boucle);
  EXPECT_TRUE(AttendreQue(boucle, [&] { return ordre.size() == 3; }));
  EXPECT_FALSE(garde.Arreter());
  EXPECT_EQ(ordre, "123");
}

TEST(BouclePrincipale, PeriodicTimerRepeatsUntilCancelled) {
  for (const bool parSonGestionnaire : {false, true}) {
    SCOPED_TRACE(parSonGestionnaire ? "cancelled by its handler" : "cancelled from outside");
    TBouclePrincipale boucle;
    int tictacs = 0;
    TBouclePrincipale::TypeIdMinuterie id = 0;
    // The handler captures id by reference and can cancel itself, because the assignment is done
    // before the loop is first pumped.
    id = boucle.DemarrerMinuterie(1ms, true, [&] {
      ++tictacs;
      if (parSonGestionnaire && tictacs == 4) {
        EXPECT_TRUE(boucle.ArreterMinuterie(id));
      }
    });
    TGarde garde(boucle);
    // Events are taken one at a time and the count is tested after each, so the wait stops at
    // exactly four ticks in both variants.
    EXPECT_TRUE(AttendreQue(boucle, [&] { return tictacs >= 4; }));
    if (!parSonGestionnaire) {
      EXPECT_TRUE(boucle.ArreterMinuterie(id));
    }
    // Already cancelled, by the handler in one variant and just above in the other, so there is
    // nothing left to stop.
    EXPECT_FALSE(boucle.ArreterMinuterie(id));
    // Several periods later: an armed periodic timer would have fired first.
    bool sentinelle = false;
    boucle.DemarrerMinuterie(20ms, false, [&] { sentinelle = true; });
    EXPECT_TRUE(AttendreQue(boucle, [&] { return sentinelle; }));
    EXPECT_FALSE(garde.Arreter());
    EXPECT_EQ(tictacs, 4);
  }
}

TEST(BouclePrincipale, PeriodicTimerDoesNotFireInsideItsOwnHandler) {
  TBouclePrincipale boucle;
  std::string trace;
  TBouclePrincipale::TypeIdMinuterie id = 0;
  id = boucle.DemarrerMinuterie(1ms, true, [&] {
    trace += 'T';
    // Only the first firing nests a wait; later ones just add their letter.
    if (trace == "T") {
      // Waits several periods for a later timer; the periodic one must stay quiet meanwhile.
      bool fini = false;
      // Ten periods long. A periodic timer that fired inside its own handler would put further T
      // letters ahead of S.
      boucle.DemarrerMinuterie(10ms, false, [&] {
        trace += 'S';
        fini = true;
      });
      AttendreQue(boucle, [&] { return fini; });
    }
    // The first firing leaves TS, the next two make it TSTT, and the timer is cancelled at four
    // letters.
    if (trace.size() == 4) boucle.ArreterMinuterie(id);
  });
  TGarde garde(boucle);
  EXPECT_TRUE(AttendreQue(boucle, [&] { return trace.size() >= 4; }));
  EXPECT_FALSE(garde.Arreter());
  EXPECT_EQ(trace, "TSTT");
}

TEST(BouclePrincipale, PostedItemsDoNotStarveTimers) {
  // An item that keeps posting itself keeps the queue full; a due timer still gets its turn.
  TBouclePrincipale boucle;
  int tictacs = 0;
  int messages = 0;
  // A std::function and not a plain lambda, since a lambda has no name by which to post itself
  // again.
  std::function<void()> relancer = [&] {
    ++messages;
    // Reposting stops at the third tick. Until then the queue holds a new item after each
    // delivery, so a loop that served posts first without exception would never reach the timer.
    if (tictacs < 3) boucle.Poster(relancer);
  };
  boucle.Poster(relancer);
  const auto id = boucle.DemarrerMinuterie(1ms, true, [&] { ++tictacs; });
  TGarde garde(boucle);
  EXPECT_TRUE(AttendreQue(boucle, [&] { return tictacs >= 3; }));
  EXPECT_FALSE(garde.Arreter());
  EXPECT_GT(messages, 0);
  EXPECT_TRUE(boucle.ArreterMinuterie(id));
}

// An item posted before a timer fell due goes before it, even when the timer is due by the time
// either is delivered.
TEST(BouclePrincipale, AnItemPostedBeforeATimerFellDueGoesFirst) {
  TBouclePrincipale boucle;
  std::vector<std::string> trace;
  boucle.Poster([&trace] { trace.push_back("poste"); });
  boucle.DemarrerMinuterie(0ms, false, [&trace] { trace.push_back("minuterie"); });
  // Two turns are enough; the bound of ten keeps a loop that returns without delivering from
  // spinning here.
  for (int tour = 0; tour < 10 && trace.size() < 2; ++tour) boucle.TraiterUnEvenement(true);
  EXPECT_EQ(trace, (std::vector<std::string>{"poste", "minuterie"}));
}

// Idle work runs once every posted item is delivered, whatever priority among idle work it asks,
// on a context of the loop's own as on the default one.
TEST(BouclePrincipale, IdleWorkWaitsForEveryPostedItem) {
  for (const TypeContexteBoucle contexte : {cbPropre, cbParDefaut})
    for (const int priorite : {0, -1000}) {
      SCOPED_TRACE(testing::Message() << "contexte " << int{contexte} << ", priorité " << priorite);
      TBouclePrincipale boucle(contexte);
      std::vector<std::string> trace;
      TSourceIdle idle(priorite, [&trace] {
        trace.push_back("idle");
        return false;
      });
      // Armed before the posts, so being delivered last cannot come from the order of arming.
      idle.Armer();
      for (int i = 0; i < 3; ++i)
        boucle.Poster([&trace, i] { trace.push_back("poste " + std::to_string(i)); });
      for (int tour = 0; tour < 10 && boucle.TraiterUnEvenement(false); ++tour) {
      }
      EXPECT_EQ(trace, (std::vector<std::string>{"poste 0", "poste 1", "poste 2", "idle"}));
    }
}

// Items queued without waking the main thread come in posting order with the others, at a turn
// that does not wait.
TEST(BouclePrincipale, ItemsPostedWithoutWakingComeInPostingOrder) {
  TBouclePrincipale boucle;
  std::vector<std::string> trace;
  std::thread autre([&] {
    boucle.Poster([&trace] { trace.push_back("1"); });
    boucle.PosterSansReveil([&trace] { trace.push_back("2"); });
    boucle.Poster([&trace] { trace.push_back("3"); });
    boucle.PosterSansReveil([&trace] { trace.push_back("4"); });
  });
  // All four items are queued before the loop is pumped, so the case is about their order and not
  // about waking.
  autre.join();
  for (int tour = 0; tour < 10 && boucle.TraiterUnEvenement(false); ++tour) {
  }
  EXPECT_EQ(trace, (std::vector<std::string>{"1", "2", "3", "4"}));
  // An empty task is refused here as it is by Poster, by an exception raised at the call and not
  // later at delivery.
  EXPECT_THROW(boucle.PosterSansReveil(TTache()), EErreurPlateforme);
}

// The poll of the default context, in place of GLib's: the first time the main thread is about
// to wait for an event, it lets another thread go on (what that thread does then comes while
// the main thread waits, after it found the queue empty).
thread_local std::latch* GAttenteCommencee = nullptr;

gint SonderAttente(GPollFD* ADescripteurs, guint ANombre, gint ADelai) {
  // A delay of 0 only looks for events; any other value means the thread may sleep. The pointer is
  // cleared as it is taken, so the latch, whose count is 1, goes down once however many waits
  // follow. Being thread_local, it is seen only by the thread that set it.
  if (ADelai != 0 && GAttenteCommencee) std::exchange(GAttenteCommencee, nullptr)->count_down();
  return g_poll(ADescripteurs, ANombre, ADelai);
}

// What another thread does while the main thread waits, and what the main thread then
// delivers: a wake-up must come however many items were queued without one before it.
struct TCasReveil {
  const char* FNom;
  // Runs on the other thread while the main thread waits; the trace it receives must be written
  // from inside posted items, which the main thread runs.
  std::function<void(TBouclePrincipale&, std::vector<std::string>&)> FPendantAttente;
  // Its size also tells the main thread how many deliveries to wait for.
  std::vector<std::string> FAttendu;
};

void PrintTo(const TCasReveil& ACas, std::ostream* AFlux) {
  *AFlux << ACas.FNom;
}

const TCasReveil CasReveil[] = {
    {"UnPosteReveille",
     [](TBouclePrincipale& B, std::vector<std::string>& T) {
       B.Poster([&T] { T.push_back("poste"); });
     },
     {"poste"}},
    {"UnPosteDerriereUnSansReveil",
     [](TBouclePrincipale& B, std::vector<std::string>& T) {
       B.PosterSansReveil([&T] { T.push_back("sans réveil"); });
       // The queue is not empty at this point, yet nobody has been woken. A wake-up sent only for
       // the first item of an empty queue would be missed here.
       B.Poster([&T] { T.push_back("poste"); });
     },
     {"sans réveil", "poste"}},
    {"ReveillerApresDeuxSansReveil",
     [](TBouclePrincipale& B, std::vector<std::string>& T) {
       B.PosterSansReveil([&T] { T.push_back("1"); });
       B.PosterSansReveil([&T] { T.push_back("2"); });
       // Wakes without queueing anything; the two silent items must then both come out.
       B.Reveiller();
     },
     {"1", "2"}},
};

class ReveilPendantAttente : public ::testing::TestWithParam<TCasReveil> {};

TEST_P(ReveilPendantAttente, TheWaitingMainThreadIsWokenAndDeliversInOrder) {
  const TCasReveil& cas = GetParam();
  TBouclePrincipale boucle(cbParDefaut);
  GMainContext* contexte = g_main_context_default();
  // The poll function belongs to the default context, which outlives this loop, so it is put back
  // to g_poll at the end.
  g_main_context_set_poll_func(contexte, &SonderAttente);
  std::latch attenteCommencee(1);
  GAttenteCommencee = &attenteCommencee;
  std::vector<std::string> trace;
  std::thread autre([&] {
    // Holds the posts back until the main thread is about to sleep, so that they cannot be found
    // by the check made before the wait.
    attenteCommencee.wait();
    cas.FPendantAttente(boucle, trace);
  });
  {
    // A wake-up lost leaves the main thread waiting: the guard's quit message ends it.
    TGarde garde(boucle, 10s, [contexte] { g_main_context_wakeup(contexte); });
    // Waits for as many entries as the case expects, since one wake-up may have to serve several
    // items.
    EXPECT_TRUE(AttendreQue(boucle, [&] { return trace.size() >= cas.FAttendu.size(); }));
    EXPECT_FALSE(garde.Arreter());
  }
  autre.join();
  g_main_context_set_poll_func(contexte, g_poll);
  // The latch is local to this test; leaving its address behind would give a later poll a dangling
  // pointer if the wait had not taken it.
  GAttenteCommencee = nullptr;
  EXPECT_EQ(trace, cas.FAttendu);
}

INSTANTIATE_TEST_SUITE_P(Cas, ReveilPendantAttente, ::testing::ValuesIn(CasReveil),
                         [](const auto& AInfo) { return std::string(AInfo.param.FNom); });

TEST(BouclePrincipale, PendingEventsAreSeen) {
  TBouclePrincipale boucle;
  EXPECT_FALSE(boucle.EvenementsEnAttente());
  boucle.Poster([] {});
  // Looking does not consume: the item is still there for the call that follows, which answers
  // true because it delivered it.
  EXPECT_TRUE(boucle.EvenementsEnAttente());
  EXPECT_TRUE(boucle.TraiterUnEvenement(false));
  EXPECT_FALSE(boucle.EvenementsEnAttente());
  EXPECT_FALSE(boucle.TraiterUnEvenement(false));
  const auto id = boucle.DemarrerMinuterie(0ms, false, [] {});
  // A timer that is due counts as pending just like a posted item, and cancelling it takes that
  // away again.
  EXPECT_TRUE(boucle.EvenementsEnAttente());
  EXPECT_TRUE(boucle.ArreterMinuterie(id));
  EXPECT_FALSE(boucle.EvenementsEnAttente());
}

TEST(BouclePrincipale, MainThreadOnlyCallsRefusedOnWorkerThread) {
  TBouclePrincipale boucle;
  // Calls reserved for the loop's thread. Each must raise EErreurPlateforme; an exception of
  // another type would leave the worker's function and end the process.
  const std::pair<const char*, std::function<void()>> appels[] = {
      {"Executer", [&] { boucle.Executer(); }},
      {"TraiterUnEvenement", [&] { boucle.TraiterUnEvenement(false); }},
      {"TraiterUnMessage", [&] { boucle.TraiterUnMessage(); }},
      {"EvenementsEnAttente", [&] { boucle.EvenementsEnAttente(); }},
      {"DemarrerMinuterie", [&] { boucle.DemarrerMinuterie(1ms, false, [] {}); }},
      {"ArreterMinuterie", [&] { boucle.ArreterMinuterie(1); }},
      {"DefinirCrochetIdle", [&] { boucle.DefinirCrochetIdle(nullptr); }},
  };
  // Starts as the wrong answer, so the later check passes only if the worker really wrote false.
  bool principal = true;
  std::vector<std::string> acceptes;
  std::thread([&] {
    principal = boucle.EstThreadPrincipal();
    for (const auto& [nom, appel] : appels) {
      try {
        appel();
        // Reached only if the call raised nothing, so the list names exactly the calls that were
        // wrongly accepted.
        acceptes.push_back(nom);
      } catch (const EErreurPlateforme&) {
      }
    }
    boucle.Poster([] {});  // allowed from any thread
  }).join();
  EXPECT_TRUE(boucle.EstThreadPrincipal());
  EXPECT_FALSE(principal);
  EXPECT_EQ(acceptes, std::vector<std::string>{});
  EXPECT_TRUE(boucle.TraiterUnEvenement(false));
}

TEST(BouclePrincipale, PostedTasksAreMovedNotCopied) {
  TBouclePrincipale boucle;
  auto octets = std::make_unique<std::string>("octets");
  const std::string* adresse = octets.get();
  std::string recu;
  const std::string* adresseRecue = nullptr;
  std::thread([&] {
    // The unique_ptr makes this closure impossible to copy, so posting it works only if the task
    // is moved all the way to its delivery.
    boucle.Poster([&, octets = std::move(octets)] {
      recu = *octets;
      adresseRecue = octets.get();
    });
  }).join();
  EXPECT_TRUE(boucle.TraiterUnEvenement(false));
  EXPECT_EQ(recu, "octets");
  EXPECT_EQ(adresseRecue, adresse);  // the same buffer, handed over
}

// Notes its destruction, to tell when a dropped task goes.
struct TTemoin {
  explicit TTemoin(std::atomic<int>* ADetruits) : FDetruits(ADetruits) {}
  // The pointer passes to the new object and leaves null behind, so however often the task is
  // moved, its end is counted once.
  TTemoin(TTemoin&& AAutre) noexcept : FDetruits(std::exchange(AAutre.FDetruits, nullptr)) {}
  ~TTemoin() {
    if (FDetruits) ++*FDetruits;
  }
  std::atomic<int>* FDetruits;
};

TEST(BouclePrincipale, PostingThroughAHandleAfterTheLoopIsGoneDropsTheTask) {
  std::atomic<int> detruits = 0;
  bool execute = false;
  // Lives outside the loop's scope on purpose: the handle has to stay usable, and answer false,
  // once the loop is gone.
  TPosteBoucle poste;
  {
    TBouclePrincipale boucle;
    poste = boucle.Poste();
    EXPECT_TRUE(poste.Poster([&execute] { execute = true; }));
    EXPECT_TRUE(boucle.TraiterUnEvenement(false));
    EXPECT_TRUE(execute);
    // Still queued when the loop goes: dropped, never run.
    EXPECT_TRUE(poste.Poster([&execute, temoin = TTemoin(&detruits)] { execute = false; }));
  }
  // The queued task was destroyed along with the loop. It would have set execute to false, so the
  // flag still being true at the end shows that neither dropped task ran.
  EXPECT_EQ(detruits, 1);
  bool accepte = true;
  std::thread([&] {
    accepte = poste.Poster([&execute, temoin = TTemoin(&detruits)] { execute = false; });
  }).join();
  // After the loop's end the post is refused and its task is destroyed at the call, which brings
  // the count to 2.
  EXPECT_FALSE(accepte);
  EXPECT_EQ(detruits, 2);
  EXPECT_TRUE(execute);
  // A handle that was never obtained from a loop refuses as well.
  EXPECT_FALSE(TPosteBoucle().Poster([] {}));
}

TEST(BouclePrincipale, ItsThreadIsTheProcessMainThreadWhileItLives) {
  // Uses a side thread to show that the role follows the thread that creates the loop, and not the
  // one the process began with, and that it is given back when the loop is destroyed.
  std::thread([] {
    EXPECT_FALSE(EstThreadPrincipal());
    {
      TBouclePrincipale boucle;
      EXPECT_TRUE(EstThreadPrincipal());
      EXPECT_TRUE(boucle.EstThreadPrincipal());
    }
    EXPECT_FALSE(EstThreadPrincipal());
  }).join();
  EXPECT_TRUE(EstThreadPrincipal());
}

#ifndef NDEBUG
TEST(BouclePrincipaleDeathTest, MainThreadCheckStopsAWorkerThread) {
  // The threadsafe style runs the test binary again for the child process instead of only forking,
  // which suits a statement that starts a thread.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  TBouclePrincipale boucle;
  EXPECT_DEATH(std::thread([] { CALVANE_VERIFIER_THREAD_PRINCIPAL("Essai"); }).join(),
               "Essai : appel hors du thread principal");
  CALVANE_VERIFIER_THREAD_PRINCIPAL("Essai");  // on the main thread: goes on
}
#endif

TEST(BouclePrincipale, EmptyActionsRefused) {
  TBouclePrincipale boucle;
  EXPECT_THROW(boucle.Poster(nullptr), EErreurPlateforme);
  EXPECT_THROW(boucle.DemarrerMinuterie(1ms, true, nullptr), EErreurPlateforme);
  // Neither refused call left anything queued or armed.
  EXPECT_FALSE(boucle.EvenementsEnAttente());
}

}  // namespace
}  // namespace calvane
