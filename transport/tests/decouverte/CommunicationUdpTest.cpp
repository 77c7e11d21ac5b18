/*
 * Drives the UDP discovery client without a network. The client gets its socket from a factory,
 * and the fixture retains a pointer to the test socket it made, so that tests inject datagrams
 * through its events and read the answers in FEnvoyes. A presence signal adds a server to the
 * table and makes the client ask for its description; the description then makes the entry visible
 * or removes it. Silence over several ticks, a disconnection or a new remote port also takes
 * entries away. Tests call Activer before they inject anything.
 */
#include <gtest/gtest.h>

#include "transport/decouverte/CommunicationUdp.h"
#include "transport/tests/SocketsEssai.h"

namespace calvane {
namespace {

using Octets = std::vector<uint8_t>;

using essai::TSocketUdpEssai;

// Decodes the datagram as one plain, unciphered frame. A refusal reported by the decoder becomes a
// test failure through the callback, but the test runs on, so the checks that follow may fail as
// well.
TypeOrdreRecu Decoder(const Octets& ADatagramme) {
  TBufferDynamique buffer;
  buffer.Put(ADatagramme.data(), ADatagramme.size());
  return DecoderTrame(buffer, {}, [](const std::string& ARaison) { ADD_FAILURE() << ARaison; });
}

// Builds a description that differs between cases just in product and version. The other fields
// are fixed, so a refusal can be put down to those two or to the form used to serialise it.
TEnvoiHostServeur Description(TypeProduitQuelmSorbalint AProduit, TypeVersion AVersion) {
  TEnvoiHostServeur hote;
  hote.FGenreProcess = TypeGenreProcess::GP_Serveur;
  hote.FGenreProduit = AProduit;
  hote.FVersion = std::move(AVersion);
  hote.FNomFichier = "Base.cal";
  hote.FIdentifiantBase = "{B}";
  hote.FHost = "serveur";
  hote.FPortTCP = 49200;
  return hote;
}

class CommunicationUdp : public testing::Test {
 protected:
  CommunicationUdp()
      : FClient([this](TEvenementsSocketUdp AEvenements) {
          auto socket = std::make_unique<TSocketUdpEssai>();
          socket->FEvenements = std::move(AEvenements);
          // The raw pointer is taken before the unique_ptr passes to the client, which owns the
          // socket from then on.
          FSocket = socket.get();
          return socket;
        }) {
    FClient.FGenreApplication = TypeGenreProcess::GP_ServeurHttp;
    FClient.FGenreProduit = PQS_CALVANE;
    FClient.FNomApplication = "ServeurHttpCalvane";
    // Two parts are expected. The cases below show how they compare: {22, 0, 3, 1} is taken, while
    // {21, 9} and the one-part {22} are refused.
    FClient.FVersionAttendue = {22, 0};
    FClient.SetPortDistant("55000");
    FClient.FSurChangementServeursPresents = [this](TCommunicationUdpClient&) { ++FChangements; };
  }

  // Wraps the order in a frame and hands it straight to the socket's event, so the client has
  // dealt with it when this returns. FSocket is null until the client has called its factory.
  void Recevoir(const std::string& AAdresse, uint16_t APort, uint32_t AIdent, Octets AOctets = {}) {
    FSocket->FEvenements.SurDatagramme(AAdresse, APort,
                                       ConstruireTrameOrdre(AIdent, {}, {std::move(AOctets)}));
  }

  // Not owned. It is declared before FClient because members initialise in that order: a factory
  // called while the client is built would otherwise have its pointer reset to null afterwards.
  TSocketUdpEssai* FSocket = nullptr;
  TCommunicationUdpClient FClient;
  int FChangements = 0;
};

TEST_F(CommunicationUdp, ActivationBroadcastsAPresenceRequest) {
  ASSERT_TRUE(FClient.Activer());
  ASSERT_EQ(FSocket->FEnvoyes.size(), 1u);
  EXPECT_EQ(FSocket->FEnvoyes[0].FAdresse, "255.255.255.255");
  EXPECT_EQ(FSocket->FEnvoyes[0].FPort, 55000);
  const TypeOrdreRecu ordre = Decoder(FSocket->FEnvoyes[0].FOctets);
  EXPECT_EQ(ordre.IdentOrdre, CM_DEMANDER_PRESENCE);
  EXPECT_EQ(ordre.InfosEchange, TCommunicationUdpClient::EnMultiDiffusion());
  // The name ServeurHttpCalvane has 18 letters; it travels as a length of 10 followed by its first
  // 10 letters.
  EXPECT_EQ(ordre.Octets, (Octets{4, 10, 'S', 'e', 'r', 'v', 'e', 'u', 'r', 'H', 't', 't'}));
}

TEST_F(CommunicationUdp, OwnBroadcastIsNeverDecoded) {
  FClient.Activer();
  Recevoir("127.0.0.1", FSocket->FPort, CM_SIGNALER_PRESENCE);
  EXPECT_TRUE(FClient.ServeursPresents().empty());
}

TEST_F(CommunicationUdp, ServerOfTheExpectedProductAndVersionBecomesVisible) {
  FClient.Activer();
  // Forgets the activation broadcast, so that indexes 0 and 1 below are the requests sent to the
  // two servers.
  FSocket->FEnvoyes.clear();
  Recevoir("10.0.0.5", 55000, CM_SIGNALER_PRESENCE);
  Recevoir("10.0.0.6", 55000, CM_SIGNALER_PRESENCE);
  // Both servers are listed as soon as they signal their presence, before any description has
  // arrived.
  ASSERT_EQ(FClient.ServeursPresents().size(), 2u);
  ASSERT_EQ(FSocket->FEnvoyes.size(), 2u);
  EXPECT_EQ(FSocket->FEnvoyes[0].FAdresse, "10.0.0.5");
  EXPECT_EQ(Decoder(FSocket->FEnvoyes[0].FOctets).IdentOrdre, CM_ENVOYER_HOST);

  int descriptions = 0;
  FClient.FOnReceptionHostServeur = [&](TCommunicationIp&, int32_t, const std::string&,
                                        const TEnvoiHostServeur&) {
    ++descriptions;
    return true;
  };
  // The server that signalled second is the one that answers, so its move to index 0 cannot come
  // from the order of arrival.
  Recevoir(
      "10.0.0.6", 55000, CM_ENVOYER_HOST,
      Description(PQS_CALVANE, {22, 0, 3, 1}).Serialiser(TypeVersionHostServeur::VHS_HostServeur));
  EXPECT_EQ(descriptions, 1);
  const auto serveurs = FClient.ServeursPresents();
  ASSERT_EQ(serveurs.size(), 2u);
  EXPECT_EQ(serveurs[0]->Adresse, "10.0.0.6");  // visible first
  EXPECT_TRUE(serveurs[0]->Visible);
  // The TCP port comes from the description, not from the datagram, whose sender port was 55000.
  EXPECT_EQ(serveurs[0]->PortTCPEcoute, 49200);
  EXPECT_EQ(serveurs[0]->IdentBase, "{B}");
  EXPECT_FALSE(serveurs[1]->Visible);
}

// The payload is a function so that its bytes are built when the test body runs, not when the
// cases are registered.
struct CasDescription {
  const char* FNom;
  std::function<Octets()> FOctets;
};

class CommunicationUdpDescriptionRefusee : public CommunicationUdp,
                                           public testing::WithParamInterface<CasDescription> {};

// The presence signal has already put the server in the table, so an empty table at the end means
// that the bad answer removed it. The reception callback must not have run.
TEST_P(CommunicationUdpDescriptionRefusee, AnswerIsNotTakenForADataServer) {
  FClient.Activer();
  Recevoir("10.0.0.5", 55000, CM_SIGNALER_PRESENCE);
  int descriptions = 0;
  FClient.FOnReceptionHostServeur = [&](TCommunicationIp&, int32_t, const std::string&,
                                        const TEnvoiHostServeur&) {
    ++descriptions;
    return true;
  };
  Recevoir("10.0.0.5", 55000, CM_ENVOYER_HOST, GetParam().FOctets());
  EXPECT_EQ(descriptions, 0);
  EXPECT_TRUE(FClient.ServeursPresents().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cas, CommunicationUdpDescriptionRefusee,
    testing::Values(CasDescription{"AutreProduit",
                                   [] {
                                     return Description(PQS_ZAV, {22, 0, 3})
                                         .Serialiser(TypeVersionHostServeur::VHS_HostServeur);
                                   }},
                    CasDescription{"AutreVersion",
                                   [] {
                                     return Description(PQS_CALVANE, {21, 9})
                                         .Serialiser(TypeVersionHostServeur::VHS_HostServeur);
                                   }},
                    CasDescription{"VersionTropCourte",
                                   [] {
                                     return Description(PQS_CALVANE, {22})
                                         .Serialiser(TypeVersionHostServeur::VHS_HostServeur);
                                   }},
                    CasDescription{"ProduitAbsentDesFormesBinaires",
                                   [] {
                                     // Product and version are the accepted ones here; the
                                     // serialised form alone makes the difference.
                                     return Description(PQS_CALVANE, {22, 0})
                                         .Serialiser(TypeVersionHostServeur::VHS_HostServeur2);
                                   }},
                    CasDescription{"Illisible", [] { return Octets(60, 'x'); }}),
    [](const testing::TestParamInfo<CasDescription>& AInfo) { return AInfo.param.FNom; });

TEST_F(CommunicationUdp, SilentServerGoesOnTheFourthTick) {
  FClient.Activer();
  Recevoir("10.0.0.5", 55000, CM_SIGNALER_PRESENCE);
  // Taken after the first signal, so the notice for the arrival is not counted in the final
  // comparison.
  const int avant = FChangements;
  for (int tick = 0; tick < 3; ++tick) FClient.ControlerActivite();
  EXPECT_EQ(FClient.ServeursPresents().size(), 1u);
  Recevoir("10.0.0.5", 55000, CM_SIGNALER_PRESENCE);  // heard again: three more ticks
  for (int tick = 0; tick < 3; ++tick) FClient.ControlerActivite();
  EXPECT_EQ(FClient.ServeursPresents().size(), 1u);
  FClient.ControlerActivite();
  EXPECT_TRUE(FClient.ServeursPresents().empty());
  // One notice in all for the second signal and the seven ticks: hearing a known server again does
  // not count as a change, its removal does.
  EXPECT_EQ(FChangements, avant + 1);
}

TEST_F(CommunicationUdp, NewPortClearsTheTableAndAsksAtOnce) {
  FClient.Activer();
  Recevoir("10.0.0.5", 55000, CM_SIGNALER_PRESENCE);
  FSocket->FEnvoyes.clear();
  // No tick follows: the change of port itself must empty the table and send the new request.
  FClient.SetPortDistant("56000");
  EXPECT_TRUE(FClient.ServeursPresents().empty());
  ASSERT_EQ(FSocket->FEnvoyes.size(), 1u);
  EXPECT_EQ(FSocket->FEnvoyes[0].FPort, 56000);
}

TEST_F(CommunicationUdp, RefusedOrDisconnectedServersAreDropped) {
  FClient.FSurDemandeCreationInfosDistant = [](const std::string& AAdresse) {
    return AAdresse != "10.0.0.9:55000";
  };
  FClient.Activer();
  Recevoir("10.0.0.9", 55000, CM_SIGNALER_PRESENCE);
  EXPECT_TRUE(FClient.ServeursPresents().empty());
  Recevoir("10.0.0.5", 55000, CM_SIGNALER_PRESENCE);
  ASSERT_EQ(FClient.ServeursPresents().size(), 1u);
  // A disconnection takes effect at once, without waiting for the silent ticks.
  Recevoir("10.0.0.5", 55000, CM_DECONNEXION, Octets(16, 0));
  EXPECT_TRUE(FClient.ServeursPresents().empty());
  FClient.Desactiver(TypeModeDeconnexionApplicatif::MDA_Aucun);
  // The socket is read after Desactiver, so the client must close it without destroying it, or
  // FSocket would dangle.
  EXPECT_EQ(FSocket->FFermetures, 1);
}

}  // namespace
}  // namespace calvane
