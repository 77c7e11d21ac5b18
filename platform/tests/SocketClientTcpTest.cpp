/*
 * Tests the client socket against a Boost.Asio acceptor on the loopback, with the socket's events
 * delivered through a main loop that the test pumps. The connection itself advances without the
 * loop, which only dispatches the callbacks. Most tests therefore start the connection, pump with
 * Attendre until a callback has left its mark, then compare what was recorded. The cases cover a
 * full conversation, the send option, a refused connection and a socket destroyed with an event
 * still queued.
 */
#include <gtest/gtest.h>

#include <boost/asio.hpp>
#include <thread>

#include "platform/mainloop/BouclePrincipale.h"
#include "platform/reseau/SocketClientTcp.h"
#include "platform/tests/PrisesDuProcessusEssai.h"

namespace calvane {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;

// Pumps the loop until the condition holds (or a generous limit passes).
template <class F>
bool Attendre(TBouclePrincipale& ABoucle, F ACondition) {
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!ACondition() && std::chrono::steady_clock::now() < limite) {
    // The pump below blocks until there is an event. This empty timer wakes it after about 20 ms,
    // so that the condition and the time limit are looked at again even when the socket stays
    // silent.
    const auto id = ABoucle.DemarrerMinuterie(std::chrono::milliseconds(20), false, [] {});
    ABoucle.TraiterUnEvenement(true);
    ABoucle.ArreterMinuterie(id);
  }
  // Tested once more, so an event handled in the last round before the limit still counts.
  return ACondition();
}

TEST(SocketClientTcp, ConnectsSendsReceivesAndSeesThePeerClose) {
  TBouclePrincipale boucle;
  asio::io_context contexte;
  // Listening starts here, before the thread and the connection, so the client cannot be refused
  // by arriving early.
  tcp::acceptor accepteur(contexte, tcp::endpoint(asio::ip::address_v4::loopback(), 0));
  const uint16_t port = accepteur.local_endpoint().port();
  std::string recuParLePair;
  std::thread pair([&] {
    tcp::socket socket = accepteur.accept();
    char octets[5];
    // Waits for exactly five bytes, however TCP cuts them up.
    asio::read(socket, asio::buffer(octets));
    recuParLePair.assign(octets, 5);
    asio::write(socket, asio::buffer(std::string("reponse")));
    socket.shutdown(tcp::socket::shutdown_both);
    socket.close();
  });

  std::vector<std::string> trace;
  std::string recu;
  TEvenementsSocketClientTcp evenements;
  evenements.SurConnexion = [&] { trace.push_back("connexion"); };
  evenements.SurDonnees = [&](std::vector<uint8_t> AOctets) {
    recu.append(AOctets.begin(), AOctets.end());
  };
  evenements.SurErreur = [&](int, TypeEvenementErreurSocket) { trace.push_back("erreur"); };
  evenements.SurFermeture = [&] { trace.push_back("fermeture"); };
  TSocketClientTcp socket(boucle, evenements);
  // Returns 0 and keeps nothing for later: if the x were sent after the connection, the peer would
  // read "xbonj" instead of "bonjo".
  EXPECT_EQ(socket.Envoyer(reinterpret_cast<const uint8_t*>("x"), 1), 0u);  // not connected yet
  socket.Connecter("127.0.0.1", port);
  ASSERT_TRUE(Attendre(boucle, [&] { return !trace.empty(); }));
  EXPECT_TRUE(socket.Connecte());
  EXPECT_NE(socket.PortLocal(), 0);
  EXPECT_EQ(socket.AdresseDistante(), "127.0.0.1");
  // The length rules, not the text: 5 of the 7 characters go out, and the peer gets "bonjo".
  EXPECT_EQ(socket.Envoyer(reinterpret_cast<const uint8_t*>("bonjour"), 5), 5u);
  ASSERT_TRUE(Attendre(boucle, [&] { return trace.size() == 2; }));
  // The peer's thread writes recuParLePair, so it is read only once that thread has been joined.
  pair.join();
  EXPECT_EQ(recuParLePair, "bonjo");
  EXPECT_EQ(recu, "reponse");
  EXPECT_EQ(trace, (std::vector<std::string>{"connexion", "fermeture"}));
  EXPECT_FALSE(socket.Connecte());
}

// A frame to the data server goes whole at once: its last partial segment must not wait for the
// acknowledgement of the segments before it, which the peer may delay by 40 ms.
TEST(SocketClientTcp, SendsWithoutWaitingForAcknowledgements) {
  TBouclePrincipale boucle;
  asio::io_context contexte;
  tcp::acceptor accepteur(contexte, tcp::endpoint(asio::ip::address_v4::loopback(), 0));
  bool connecte = false;
  TEvenementsSocketClientTcp evenements;
  evenements.SurConnexion = [&] { connecte = true; };
  TSocketClientTcp socket(boucle, evenements);
  socket.Connecter("127.0.0.1", accepteur.local_endpoint().port());
  // This blocks before the loop has been pumped at all, so it relies on the connection being made
  // without the loop's help. Attendre then dispatches the event that was posted.
  tcp::socket acceptee = accepteur.accept();
  ASSERT_TRUE(Attendre(boucle, [&] { return connecte; }));
  // The client's own end is the socket whose local port is the client's.
  const int prise = essai::PriseAccepteeSurLePort(socket.PortLocal());
  ASSERT_GE(prise, 0);
  EXPECT_TRUE(essai::EnvoieSansAttendre(prise));
}

TEST(SocketClientTcp, RefusedConnectionReportsAnErrorThenTheClose) {
  TBouclePrincipale boucle;
  uint16_t port = 0;
  {
    // Borrows a free port and releases it at the end of the block, so that nothing listens there
    // and the connection is refused.
    asio::io_context contexte;
    tcp::acceptor accepteur(contexte, tcp::endpoint(asio::ip::address_v4::loopback(), 0));
    port = accepteur.local_endpoint().port();
  }
  std::vector<std::string> trace;
  TEvenementsSocketClientTcp evenements;
  evenements.SurConnexion = [&] { trace.push_back("connexion"); };
  evenements.SurErreur = [&](int ACode, TypeEvenementErreurSocket AEvenement) {
    // Separates the outcomes by name: a zero code gives "zero" and an error outside the connection
    // phase gives "erreur", so either one fails the comparison below.
    trace.push_back(ACode == 0                                               ? "zero"
                    : AEvenement == TypeEvenementErreurSocket::EES_Connexion ? "erreur connexion"
                                                                             : "erreur");
  };
  evenements.SurFermeture = [&] { trace.push_back("fermeture"); };
  TSocketClientTcp socket(boucle, evenements);
  socket.Connecter("127.0.0.1", port);
  ASSERT_TRUE(Attendre(boucle, [&] { return trace.size() == 2; }));
  EXPECT_EQ(trace, (std::vector<std::string>{"erreur connexion", "fermeture"}));
}

TEST(SocketClientTcp, NoEventAfterDestruction) {
  TBouclePrincipale boucle;
  asio::io_context contexte;
  tcp::acceptor accepteur(contexte, tcp::endpoint(asio::ip::address_v4::loopback(), 0));
  // Declared outside the block because the callbacks hold a reference to it and it is read after
  // the socket is gone. Nothing calls accept: the system completes the connection from the
  // listening queue.
  int evenements = 0;
  {
    TEvenementsSocketClientTcp liste;
    liste.SurConnexion = [&] { ++evenements; };
    liste.SurFermeture = [&] { ++evenements; };
    TSocketClientTcp socket(boucle, liste);
    socket.Connecter("127.0.0.1", accepteur.local_endpoint().port());
    // Until its connection is posted to the loop (not dispatched): the
    // destruction must drop it.
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!boucle.EvenementsEnAttente() && std::chrono::steady_clock::now() < limite)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Without a queued event at this point, the final count of 0 would say nothing about
    // destruction.
    ASSERT_TRUE(boucle.EvenementsEnAttente());
  }
  while (boucle.TraiterUnEvenement(false)) {
  }
  EXPECT_EQ(evenements, 0);
}

}  // namespace
}  // namespace calvane
