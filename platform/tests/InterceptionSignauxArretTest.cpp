#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "platform/processus/ProcessusEnfant.h"
#include "platform/processus/SignauxArret.h"

namespace calvane {
namespace {

using namespace std::chrono_literals;

// A stop signal sent while blocked, as a starter may leave it blocked for the program it starts,
// is taken once the interception is made, and held until an action is linked: that action runs,
// once. The case runs in a copy of this process, whose signals are its own.
TEST(InterceptionSignauxArret, ABlockedSignalSentBeforehandRunsTheActionLinkedAfterOnce) {
  const int copie = LancerProcessusEnfant([] {
    sigset_t arret;
    sigemptyset(&arret);
    sigaddset(&arret, SIGTERM);
    if (::sigprocmask(SIG_BLOCK, &arret, nullptr) != 0 || ::kill(::getpid(), SIGTERM) != 0)
      return 100;
    std::mutex verrou;
    std::condition_variable signal;
    int appels = 0;
    {
      TInterceptionSignauxArret signaux;
      const TInterceptionSignauxArret::TLiaison liaison(signaux, [&] {
        const std::lock_guard<std::mutex> garde(verrou);
        ++appels;
        signal.notify_all();
      });
      std::unique_lock<std::mutex> garde(verrou);
      signal.wait_for(garde, 60s, [&] { return appels > 0; });
    }
    return appels;
  });
  EXPECT_EQ(AttendreProcessusEnfant(copie), 1);
}

}  // namespace
}  // namespace calvane
