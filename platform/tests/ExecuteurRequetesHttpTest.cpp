/*
 * Drives the HTTP request worker over real loopback connections, checking that it runs exchanges
 * at the same time, stops one on demand and ends those left when it is destroyed. Each test starts
 * its servers, submits requests with a callback, then checks the answers the callback stored.
 * Servers, flags and answer stores are declared before the worker, so they outlive it and can
 * still be used while it is being destroyed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/essai/ServeurEssai.h"
#include "platform/threads/ExecuteurRequetesHttp.h"

namespace calvane {
namespace {

using namespace std::chrono_literals;

TypeRequeteHttpBrute RequeteVers(uint16_t APort) {
  TypeRequeteHttpBrute requete;
  requete.Url = "http://127.0.0.1:" + std::to_string(APort) + "/";
  requete.GenreProxy = 1;
  return requete;
}

// Answers that come back from the worker, waited for with a deadline.
struct TReponsesAttendues {
  std::mutex Verrou;
  std::condition_variable Arrivee;
  std::vector<TypeReponseHttpBrute> Reponses;

  // The callback keeps a pointer to this object, which must therefore outlive the worker it is
  // given to.
  TExecuteurRequetesHttp::TFinRequete Fin() {
    return [this](TypeReponseHttpBrute AReponse) {
      std::lock_guard verrou(Verrou);
      Reponses.push_back(std::move(AReponse));
      Arrivee.notify_all();
    };
  }
  // Returns false if fewer than ANombre answers have come after 20 s; answers stored before the
  // call count too.
  bool Attendre(size_t ANombre) {
    std::unique_lock verrou(Verrou);
    return Arrivee.wait_for(verrou, 20s, [&] { return Reponses.size() >= ANombre; });
  }
};

// Each server answers only once every server holds its request: exchanges run one after the
// other would never all be answered in time.
TEST(ExecuteurRequetesHttp, RunsExchangesSideBySideOnItsOneThread) {
  constexpr int kNombre = 4;
  std::mutex verrou;
  std::condition_variable arrivee;
  int recues = 0;
  bool ensemble = true;
  std::vector<std::unique_ptr<TServeurEssai>> serveurs;
  for (int i = 0; i < kNombre; ++i)
    serveurs.push_back(std::make_unique<TServeurEssai>([&, i](TConnexionEssai& c) {
      c.LireJusquA("\r\n\r\n");
      {
        std::unique_lock attente(verrou);
        ++recues;
        arrivee.notify_all();
        // The wait releases the lock so the other handlers can count themselves. If exchanges ran
        // in turn, the first three servers would each wait out their 10 s, 30 s in all, past the
        // 20 s that Attendre allows.
        if (!arrivee.wait_for(attente, 10s, [&] { return recues >= kNombre; })) ensemble = false;
      }
      const std::string corps = "r" + std::to_string(i);
      c.Ecrire("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\n" + corps);
    }));
  std::vector<TypeRequeteHttpBrute> requetes;
  for (const auto& serveur : serveurs) requetes.push_back(RequeteVers(serveur->Port()));
  TReponsesAttendues reponses;
  TExecuteurRequetesHttp executeur;
  for (const TypeRequeteHttpBrute& requete : requetes)
    executeur.Soumettre(requete, nullptr, reponses.Fin());
  ASSERT_TRUE(reponses.Attendre(kNombre));
  std::vector<std::string> corps;
  for (const TypeReponseHttpBrute& reponse : reponses.Reponses) {
    EXPECT_TRUE(reponse.Succes) << reponse.TexteErreur;
    EXPECT_EQ(reponse.Statut, "200");
    corps.push_back(reponse.Corps);
  }
  // Answers are stored in the order they finish, which is not fixed, so they are sorted before
  // comparing.
  std::sort(corps.begin(), corps.end());
  EXPECT_EQ(corps, (std::vector<std::string>{"r0", "r1", "r2", "r3"}));
  std::lock_guard garde(verrou);
  EXPECT_TRUE(ensemble);
}

// A server that takes the request and never answers.
class TServeurMuet {
 public:
  TServeurMuet()
      : FServeur([this](TConnexionEssai& c) {
          c.LireJusquA("\r\n\r\n");
          // A promise can be set only once and a second set_value would throw, so just the first
          // request sets it.
          if (!FSignalee.exchange(true)) FRecue.set_value();
          c.SetDelaiLecture(15000);
          c.Lire(1);
        }) {}
  uint16_t Port() const { return FServeur.Port(); }
  bool RequeteRecue() { return FAttendue.wait_for(10s) == std::future_status::ready; }

 private:
  std::atomic<bool> FSignalee{false};
  std::promise<void> FRecue;
  std::future<void> FAttendue = FRecue.get_future();
  // Declared last so that the flag and the promise exist before the handler can run, and are still
  // there while the server is being destroyed.
  TServeurEssai FServeur;
};

TEST(ExecuteurRequetesHttp, AnInterruptedExchangeEndsAsInterruptedAndOthersGoOn) {
  TServeurMuet muet;
  TServeurEssai repondant([](TConnexionEssai& c) {
    c.LireJusquA("\r\n\r\n");
    c.Ecrire("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok");
  });
  const TypeRequeteHttpBrute versMuet = RequeteVers(muet.Port());
  const TypeRequeteHttpBrute versRepondant = RequeteVers(repondant.Port());
  std::atomic<bool> interruption{false};
  TReponsesAttendues interrompue, servie;
  TExecuteurRequetesHttp executeur;
  executeur.Soumettre(versMuet, &interruption, interrompue.Fin());
  // Waiting for the request to arrive makes sure the flag is raised on an exchange in progress,
  // not on one still to start.
  ASSERT_TRUE(muet.RequeteRecue());
  executeur.Soumettre(versRepondant, nullptr, servie.Fin());
  ASSERT_TRUE(servie.Attendre(1));
  EXPECT_EQ(servie.Reponses[0].Corps, "ok");
  interruption = true;
  ASSERT_TRUE(interrompue.Attendre(1));
  EXPECT_TRUE(interrompue.Reponses[0].Interrompue);
  EXPECT_FALSE(interrompue.Reponses[0].Succes);
}

TEST(ExecuteurRequetesHttp, DestroyingTheWorkerEndsTheExchangesInProgress) {
  TServeurMuet muet;
  const TypeRequeteHttpBrute requete = RequeteVers(muet.Port());
  TReponsesAttendues reponses;
  {
    TExecuteurRequetesHttp executeur;
    executeur.Soumettre(requete, nullptr, reponses.Fin());
    ASSERT_TRUE(muet.RequeteRecue());
  }
  // Read with no wait: the answer must have been delivered by the time the worker's destructor
  // returned, and exactly once.
  ASSERT_EQ(reponses.Reponses.size(), 1U);
  EXPECT_TRUE(reponses.Reponses[0].Interrompue);
}

}  // namespace
}  // namespace calvane
