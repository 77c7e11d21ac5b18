/*
 * Runs a TCP server and a client socket against each other over the loopback. The server's events
 * reach its callbacks when a test pumps FBoucle, so the callbacks write plain local variables
 * without a lock and nothing arrives between pumps. Each server starts on port 0, which lets the
 * system pick a free port, and the client then asks Port() for the real one. The cases follow a
 * whole conversation, the send option of accepted sockets, a port already taken, and a stop while
 * events are still queued.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/mainloop/BouclePrincipale.h"
#include "platform/reseau/ServeurTcp.h"
#include "platform/reseau/SocketTcp.h"
#include "platform/tests/PrisesDuProcessusEssai.h"

namespace calvane {
namespace {

class ServeurTcpTest : public ::testing::Test {
 protected:
  // Runs the loop until the condition holds or two seconds have passed.
  template <class C>
  bool Attendre(C ACondition) {
    auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    // The condition comes before the pump, so one that already holds returns true without handling
    // an event. The pump does not block, and the 1 ms sleep keeps the wait from spinning.
    while (!ACondition()) {
      if (std::chrono::steady_clock::now() > fin) return false;
      FBoucle.TraiterUnEvenement(false);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  // It belongs to the fixture, so it outlives the servers, which are local to the test bodies and
  // post to it.
  TBouclePrincipale FBoucle;
  std::vector<std::string> FTrace;
};

TEST_F(ServeurTcpTest, EventsReachTheMainThreadAndRepliesGoOut) {
  std::string recu;
  uint64_t connexion = 0;
  bool fermee = false;
  TServeurTcp serveur(FBoucle.Poste(), {[&](uint64_t AId, const TypeInfosConnexionTcp& AInfos) {
                                          EXPECT_TRUE(FBoucle.EstThreadPrincipal());
                                          connexion = AId;
                                          EXPECT_EQ(AInfos.AdresseDistante, "127.0.0.1");
                                        },
                                        [&](uint64_t, std::string AOctets) { recu += AOctets; },
                                        [&](uint64_t) { fermee = true; },
                                        [&](TypeMessageServeurTcp AGenre, std::string AMessage) {
                                          EXPECT_EQ(AGenre, TypeMessageServeurTcp::Information);
                                          FTrace.push_back(std::move(AMessage));
                                        }});
  serveur.Demarrer("127.0.0.1", 0);
  ASSERT_NE(serveur.Port(), 0);
  TSocketTcp client;
  client.Connecter("127.0.0.1", serveur.Port(), 2000);
  client.Envoyer("bonjour");
  ASSERT_TRUE(Attendre([&] { return recu == "bonjour"; }));
  // The true is what the closing checks below depend on: the client does not close its end, so
  // both FermeParLePair() and the closing event have to come from the server.
  serveur.Envoyer(connexion, "au revoir", true);
  std::string reponse;
  // The reply may arrive in pieces, so reading goes on until the server closes. Twenty rounds at
  // most keep a connection left open from hanging the test.
  for (int i = 0; i < 20 && !client.FermeParLePair(); ++i) reponse += client.Recevoir(100, 100);
  EXPECT_EQ(reponse, "au revoir");
  EXPECT_TRUE(Attendre([&] { return fermee; }));
  // The listener and the connection's life are told in order.
  ASSERT_TRUE(Attendre([&] { return FTrace.size() >= 3; }));
  EXPECT_EQ(FTrace[0], "Écoute sur 127.0.0.1:" + std::to_string(serveur.Port()));
  EXPECT_EQ(FTrace[1], "Connexion 1 acceptée de 127.0.0.1");
  EXPECT_EQ(FTrace[2], "Connexion 1 fermée");
}

// The web servers over it write each reply whole: its last partial segment must not wait for
// the client to acknowledge the ones before it, which a client may delay by 40 ms.
TEST_F(ServeurTcpTest, AcceptedConnectionsSendWithoutWaitingForAcknowledgements) {
  bool connectee = false;
  TServeurTcp serveur(FBoucle.Poste(), {[&](uint64_t, const TypeInfosConnexionTcp&) {
                                          connectee = true;
                                        },
                                        nullptr, nullptr, nullptr});
  serveur.Demarrer("127.0.0.1", 0);
  TSocketTcp client;
  client.Connecter("127.0.0.1", serveur.Port(), 2000);
  ASSERT_TRUE(Attendre([&] { return connectee; }));
  // The accepted socket has the server's own port as its local port, which is how it is found in
  // this process. Waiting for the connection event first ensures that it exists.
  const int prise = essai::PriseAccepteeSurLePort(serveur.Port());
  ASSERT_GE(prise, 0);
  EXPECT_TRUE(essai::EnvoieSansAttendre(prise));
}

TEST_F(ServeurTcpTest, PortInUseIsRefusedAndStopIsSilent) {
  TServeurTcp premier(FBoucle.Poste(), {});
  premier.Demarrer("127.0.0.1", 0);
  TServeurTcp second(FBoucle.Poste(), {});
  EXPECT_THROW(second.Demarrer("127.0.0.1", premier.Port()), ErreurReseau);
  EXPECT_FALSE(second.Actif());
  // Empties the loop of what the first two servers posted. Otherwise the wait on
  // EvenementsEnAttente() below could end on one of their events, before the third server had
  // posted its own.
  while (FBoucle.TraiterUnEvenement(false)) {
  }

  bool evenement = false;
  TServeurTcp serveur(FBoucle.Poste(),
                      {[&](uint64_t, const TypeInfosConnexionTcp&) { evenement = true; }, nullptr,
                       [&](uint64_t) { evenement = true; },
                       [&](TypeMessageServeurTcp, std::string) { evenement = true; }});
  serveur.Demarrer("127.0.0.1", 0);
  TSocketTcp client;
  client.Connecter("127.0.0.1", serveur.Port(), 2000);
  // Until the listening thread has posted what it saw (none of it dispatched).
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!FBoucle.EvenementsEnAttente() && std::chrono::steady_clock::now() < limite)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ASSERT_TRUE(FBoucle.EvenementsEnAttente());
  // The stop comes with an event queued and not yet dispatched. The connection, closing and
  // message callbacks all set the same flag, so a single one getting through fails the test.
  serveur.Arreter();
  // What was posted before the stop is dropped.
  for (int i = 0; i < 10; ++i) FBoucle.TraiterUnEvenement(false);
  EXPECT_FALSE(evenement);
  EXPECT_EQ(serveur.Port(), 0);
}

}  // namespace
}  // namespace calvane
