/*
 * Sends a datagram between two UDP sockets on the loopback that share one main loop, and checks
 * how bad addresses are reported. Ouvrir answers 0 on success and another value on failure, while
 * Envoyer answers true or false.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "platform/mainloop/BouclePrincipale.h"
#include "platform/reseau/SocketUdp.h"

namespace calvane {
namespace {

TEST(SocketUdp, DatagramsTravelBetweenTwoSockets) {
  TBouclePrincipale boucle;
  std::vector<std::string> recus;
  TEvenementsSocketUdp evenements;
  evenements.SurDatagramme = [&](const std::string& AAdresse, uint16_t,
                                 std::vector<uint8_t> AOctets) {
    recus.push_back(AAdresse + ":" + std::string(AOctets.begin(), AOctets.end()));
  };
  TSocketUdp serveur(boucle, evenements);
  ASSERT_EQ(serveur.Ouvrir("127.0.0.1", 0), 0);
  ASSERT_NE(serveur.PortLocal(), 0);
  TSocketUdp client(boucle, {});
  ASSERT_EQ(client.Ouvrir("127.0.0.1", 0), 0);
  // A text that is not an address gives false, and the socket stays usable for the send that
  // follows.
  EXPECT_FALSE(client.Envoyer("pas une adresse", serveur.PortLocal(), {1}));
  ASSERT_TRUE(client.Envoyer("127.0.0.1", serveur.PortLocal(), {'o', 'k'}));
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (recus.empty() && std::chrono::steady_clock::now() < limite) {
    // Wakes the blocking pump every 20 ms or so, because a lost datagram would otherwise leave it
    // waiting past the limit.
    const auto id = boucle.DemarrerMinuterie(std::chrono::milliseconds(20), false, [] {});
    boucle.TraiterUnEvenement(true);
    boucle.ArreterMinuterie(id);
  }
  EXPECT_EQ(recus, std::vector<std::string>{"127.0.0.1:ok"});
}

TEST(SocketUdp, BindingABadAddressAnswersAnError) {
  TBouclePrincipale boucle;
  TSocketUdp socket(boucle, {});
  EXPECT_NE(socket.Ouvrir("pas une adresse", 0), 0);
}

}  // namespace
}  // namespace calvane
