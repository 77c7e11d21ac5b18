#include <gtest/gtest.h>

#include <string>

#include "platform/essai/ServeurEssai.h"
#include "platform/reseau/SocketTcp.h"
#include "platform/tests/PrisesDuProcessusEssai.h"

namespace calvane {
namespace {

// The data-server stand-in answers through these connections: a small answer must go out at
// once, not wait for the acknowledgement of the previous one, as the data server's own do.
TEST(ServeurEssai, AcceptedConnectionsSendWithoutWaitingForAcknowledgements) {
  TServeurEssai serveur([](TConnexionEssai& AConnexion) {
    AConnexion.LireLigne();
    AConnexion.Ecrire("pret\r\n");
    // Held until the client has looked at it and closed.
    AConnexion.LireLigne();
  });
  TSocketTcp client;
  client.Connecter("127.0.0.1", serveur.Port(), 2000);
  client.Envoyer("bonjour\r\n");
  ASSERT_EQ(client.Recevoir(6, 5000), "pret\r\n");
  const int prise = essai::PriseAccepteeSurLePort(serveur.Port());
  ASSERT_GE(prise, 0);
  EXPECT_TRUE(essai::EnvoieSansAttendre(prise));
  client.Fermer();
  serveur.Arreter();
}

}  // namespace
}  // namespace calvane
