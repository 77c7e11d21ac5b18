#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

#include "platform/httpapi/AtelierCorps.h"

namespace calvane {
namespace {

using namespace std::chrono_literals;

// What the workshop's tasks wrote, in their order, and a wait for a count of them.
struct TJournalTaches {
  std::mutex Verrou;
  std::condition_variable Condition;
  std::string Texte;
  std::thread::id Fil;

  void Noter(char ALettre) {
    std::lock_guard<std::mutex> verrou(Verrou);
    Texte += ALettre;
    Fil = std::this_thread::get_id();
    Condition.notify_all();
  }
  // False when fewer than ANombre letters came within 10 s.
  bool Attendre(size_t ANombre) {
    std::unique_lock<std::mutex> verrou(Verrou);
    return Condition.wait_for(verrou, 10s, [&] { return Texte.size() >= ANombre; });
  }
};

// Tasks run on a thread of the workshop's own, in the order given from several threads one
// after the other, and one that raises does not stop those after it.
TEST(AtelierCorps, RunsItsTasksInOrderOnItsOwnThreadPastOneThatRaises) {
  TJournalTaches journal;
  TAtelierCorps atelier;
  for (const char lettre : std::string("abc"))
    atelier.Confier([&journal, lettre] { journal.Noter(lettre); });
  atelier.Confier([] { throw std::runtime_error("échec"); });
  std::thread autre([&] {
    for (const char lettre : std::string("de"))
      atelier.Confier([&journal, lettre] { journal.Noter(lettre); });
  });
  autre.join();
  ASSERT_TRUE(journal.Attendre(5));
  std::lock_guard<std::mutex> verrou(journal.Verrou);
  EXPECT_EQ(journal.Texte, "abcde");
  EXPECT_NE(journal.Fil, std::this_thread::get_id());
}

// The workshop's end waits for the task running to finish; every task given, run or dropped
// unbegun, has let go of what it held.
TEST(AtelierCorps, EndWaitsForTheTaskRunningAndLetsGoOfEveryTask) {
  TJournalTaches journal;
  std::mutex verrouPorte;
  std::condition_variable porte;
  bool ouverte = false;
  auto temoin = std::make_shared<int>(0);
  {
    auto atelier = std::make_unique<TAtelierCorps>();
    atelier->Confier([&] {
      journal.Noter('a');
      std::unique_lock<std::mutex> verrou(verrouPorte);
      porte.wait_for(verrou, 10s, [&] { return ouverte; });
      journal.Noter('b');
    });
    atelier->Confier([&journal, temoin] { journal.Noter('c'); });
    ASSERT_TRUE(journal.Attendre(1));
    std::thread ouvreur([&] {
      std::lock_guard<std::mutex> verrou(verrouPorte);
      ouverte = true;
      porte.notify_all();
    });
    atelier.reset();
    ouvreur.join();
  }
  std::lock_guard<std::mutex> verrou(journal.Verrou);
  EXPECT_EQ(journal.Texte.substr(0, 2), "ab");
  EXPECT_EQ(temoin.use_count(), 1);
}

}  // namespace
}  // namespace calvane
