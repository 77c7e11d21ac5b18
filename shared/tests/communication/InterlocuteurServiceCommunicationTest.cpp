/*
 * Tests interlocutors over a real channel, from the bytes of one message up to nested calls and
 * closing. The fixture starts a server and then a client in one process, waits until both have
 * announced the connection, and fetches a proxy to the server's service. Most methods need a
 * session key on both sides, so a test calls DonnerCleDeSession before using them. Both ends share
 * one loop: a synchronous call or Pomper must run it for the other side to act, and outcomes are
 * read from the recording subscribers.
 */
#include <gtest/gtest.h>

#include "foundation/erreurs/ExceptionSerialisable.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "shared/communication/InterlocuteurServiceCommunication.h"
#include "shared/tests/communication/CanalEssai.h"
#include "shared/tests/communication/ServiceCanalEssai.h"

namespace calvane {
namespace {

// The header is 36 bytes: four little-endian 32-bit integers (kind 3, then 256, call number 9,
// content length 1), one direction byte, the 16-byte identifier from offset 17, and three zero
// bytes up to offset 36. The content follows, so this message has 37 bytes.
TEST(MessageCanal, HeaderLayout) {
  const TGUID id = TGUID::Depuis("{01020304-0506-0708-090A-0B0C0D0E0F10}");
  const TOctets message = ConstruireMessageCanal(256, 9, 1, id, {0xEE});
  const TOctets attendu = {3,    0,    0,    0,    0,    1,    0,    0,    9,    0,
                           0,    0,    1,    0,    0,    0,    1,    0x04, 0x03, 0x02,
                           0x01, 0x06, 0x05, 0x08, 0x07, 0x09, 0x0A, 0x0B, 0x0C, 0x0D,
                           0x0E, 0x0F, 0x10, 0,    0,    0,    0xEE};
  EXPECT_EQ(message, attendu);
  EXPECT_TRUE(MessageCanalCorrect(message));
}

TEST(CleFixe, BuiltInKeyEnciphersAsThePeersDo) {
  TRef<TDonneesPartageesInterlocuteursServiceCommunication> donnees =
      Creer<TDonneesPartageesInterlocuteursServiceCommunication>(128, TGUID{}, nullptr);
  // Pins the exact ciphertext under the built-in key: another key, mode or padding would still
  // pass a round trip but could no longer talk to existing peers. The three bytes come out as one
  // full 16-byte AES block.
  const TOctets chiffre = donnees->Chiffrer({'a', 'b', 'c'}, kFlagCleFixe);
  EXPECT_EQ(chiffre, (TOctets{0xea, 0xe1, 0xf2, 0x05, 0x16, 0x89, 0x00, 0x84, 0x7c, 0x16, 0x33,
                              0xd0, 0xfc, 0xd0, 0x80, 0xd7}));
  EXPECT_EQ(donnees->Dechiffrer(chiffre, kFlagCleFixe), (TOctets{'a', 'b', 'c'}));
  EXPECT_THROW(donnees->Chiffrer({1}, 0), Exception);  // no session key yet
  // Called for its effect: asking for the key leaves the object with a session key, so the
  // encryption with flags 0 that threw just above now works. The different result shows that it
  // does not fall back on the built-in key.
  donnees->GetCleChiffrement();
  EXPECT_NE(donnees->Chiffrer({'a', 'b', 'c'}, 0), chiffre);
}

// A server and a client interlocutor in this process, over a real channel.
class InterlocuteurServiceCommunicationTest : public testing::Test {
 protected:
  // The order matters. The server listens before the client is activated, because a client that
  // finds no pipe fails. Services and subscribers are in place before each activation, so an early
  // connection or call does not pass them by.
  void SetUp() override {
    EnregistrerEssaisCommunication();
    FServeur = CreerInterlocuteurLocalServiceCommunication(
        0, CreerPointDAttacheServeurTubes(kNomTubeEssai), 128);
    FService = TServiceInvocable::CreerService<TServiceCanalEssai>(*FServeur->ListeProxies());
    FServeur->Abonnes()->Abonner(FAbonneServeur);
    FServeur->SetActif(true);
    FClient = CreerInterlocuteurLocalServiceCommunication(
        0, CreerPointDAttacheClientTube(kNomTubeEssai), 128);
    FClient->Abonnes()->Abonner(FAbonneClient);
    FServiceClient = TServiceInvocable::CreerService<TServiceCanalEssai>(*FClient->ListeProxies());
    FClient->SetActif(true);
    ASSERT_TRUE(FEnv.Pomper(
        [&] { return FAbonneClient->Connexions == 1 && FAbonneServeur->Connexions == 1; }));
    FDistant = FClient->TableauInterlocuteurs().at(0);
    // Fetching the proxy is itself a synchronous exchange with the server. It works here before
    // any session key is set, and it counts in the client's Debuts.
    FProxy = FDistant->ListeProxies()->GetProxyParInterface<IServiceCanalEssai>();
  }

  // Remote references go first, while the interlocutors behind them are still active; then the
  // client stops, then the server, and the service lists are emptied last. Some tests have already
  // stopped the client, so a second SetActif(false) must be harmless.
  void TearDown() override {
    FProxy.Reset();
    FDistant.Reset();
    FClient->SetActif(false);
    FServeur->SetActif(false);
    FServeur->ListeProxies()->Vider();
    FClient->ListeProxies()->Vider();
  }

  // The server supplies the key and the client adopts it. The key is passed in memory, not over
  // the channel, and both sides must hold the same one for calls to be readable.
  void DonnerCleDeSession() {
    const TChiffreurAES128::TypeCle cle = FServeur->GetCleChiffrement();
    FClient->SetCleChiffrement(cle);
  }

  TypeCanal CanalClient() {
    // The cast is to a reference, so an interlocutor of another class raises std::bad_cast instead
    // of giving a null pointer.
    return dynamic_cast<TInterlocuteurDistantServiceCommunication&>(*FDistant).Canal();
  }

  // Declared first, hence destroyed last: the loop and the run folder outlive the interlocutors
  // below, which depend on them.
  TEnvironnementCanal FEnv;
  TRef<IInterlocuteurLocalServiceCommunication> FServeur, FClient;
  TRef<TServiceCanalEssai> FService, FServiceClient;
  TRef<TAbonneInterlocuteursEssai> FAbonneServeur = Creer<TAbonneInterlocuteursEssai>();
  TRef<TAbonneInterlocuteursEssai> FAbonneClient = Creer<TAbonneInterlocuteursEssai>();
  TRef<IInterlocuteur> FDistant;
  TRef<IServiceCanalEssai> FProxy;
};

TEST_F(InterlocuteurServiceCommunicationTest, ClientFetchesProxiesAndCallsSynchronously) {
  ASSERT_TRUE(FProxy);
  DonnerCleDeSession();
  EXPECT_EQ(FProxy->Additionner(2, 3), 5);
  // The negative operand and result check that the sign survives the 32-bit encoding.
  EXPECT_EQ(FProxy->Additionner(-7, 3), -4);
  EXPECT_EQ(FAbonneClient->Debuts, FAbonneClient->Fins);
  EXPECT_GE(FAbonneClient->Debuts, 3);  // the proxy exchange, then the two calls
}

TEST_F(InterlocuteurServiceCommunicationTest, PlainExceptionReachesTheCallerSerialisable) {
  DonnerCleDeSession();
  try {
    FProxy->Echouer("pang");
    FAIL() << "pas d'exception";
  } catch (const EExceptionSerialisable& e) {
    EXPECT_EQ(e.Message(), "pang");
  }
  EXPECT_EQ(FProxy->Additionner(1, 1), 2);  // the channel goes on
}

TEST_F(InterlocuteurServiceCommunicationTest, CallBeforeSessionKeyNeedsTheMethodsOwnAuthorisation) {
  // Bonjour is the one method given a flag in the implementation macro of IServiceCanalEssai, and
  // it passes without a session key. Additionner has none and is refused.
  EXPECT_EQ(FProxy->Bonjour(), "bonjour");
  try {
    FProxy->Additionner(1, 2);
    FAIL() << "pas d'exception";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Clé de chiffrement non définie.");
  }
}

TEST_F(InterlocuteurServiceCommunicationTest, FixedKeyFlagCannotSkipTheSessionKey) {
  DonnerCleDeSession();
  // A peer that claims the fixed key for a method that does not allow it.
  TOctets parametres = {1, 0, 0, 0, 2, 0, 0, 0}, annexes, resultat;
  try {
    // Bypasses the proxy to choose the flags by hand. The server decides from its own method
    // table, refuses the call and closes the channel. The caller learns only of the closing; the
    // reason goes to the server's subscriber.
    FDistant->InvoquerADistance(kCleListeProxiesPropre, IServiceCanalEssai::IID, kSlotAdditionner,
                                parametres, annexes, kFlagCleFixe, false, resultat);
    FAIL() << "pas d'exception";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Le canal de communication a été fermé.");
  }
  // The client's exception can arrive before the server has finished its notifications, so the
  // loop runs until both the disconnection and the error are recorded.
  EXPECT_TRUE(FEnv.Pomper(
      [&] { return FAbonneServeur->Deconnexions == 1 && !FAbonneServeur->Erreurs.empty(); }));
  ASSERT_FALSE(FAbonneServeur->Erreurs.empty());
  EXPECT_EQ(FAbonneServeur->Erreurs.front(), "La méthode appelée exige la clé de session.");
}

struct CasMessage {
  const char* nom;
  TOctets message;
};

class MessageIncorrectTest : public InterlocuteurServiceCommunicationTest,
                             public testing::WithParamInterface<CasMessage> {};

TEST_P(MessageIncorrectTest, ClosesTheChannel) {
  TOctets message = GetParam().message;
  // Hands raw bytes to the channel below the interlocutor, so the header checks of the receiving
  // side are what stops them. The server reports the reason, both sides disconnect, and the client
  // forgets its peer.
  FClient->ServiceCommunication().EnvoyerDonnees(CanalClient(), message, 0);
  ASSERT_TRUE(FEnv.Pomper([&] {
    return FAbonneServeur->Deconnexions == 1 && FAbonneClient->Deconnexions == 1 &&
           !FAbonneServeur->Erreurs.empty();
  }));
  ASSERT_FALSE(FAbonneServeur->Erreurs.empty());
  EXPECT_EQ(FAbonneServeur->Erreurs.front(), "Les données reçues ont un format incorrect");
  EXPECT_TRUE(FClient->TableauInterlocuteurs().empty());
}

// Starts from a correct 39-byte message, 36 of header and 3 of content, and spoils one byte.
// APosition is not checked and must be below 39.
TOctets Modifie(size_t APosition, uint8_t AValeur) {
  TOctets m = ConstruireMessageCanal(0, 0, 0, TGUID{}, {1, 2, 3});
  m[APosition] = AValeur;
  return m;
}

// Offsets follow the header layout: 0 is the kind, 12 the low byte of the content length, 16 the
// direction. The wrong length announces 4 bytes where 3 follow. Thirty-five bytes are one short of
// a header, and an empty message must be refused in the same way.
INSTANTIATE_TEST_SUITE_P(Cas, MessageIncorrectTest,
                         testing::Values(CasMessage{"TrenteCinqOctets", TOctets(35, 0)},
                                         CasMessage{"GenreDeux", Modifie(0, 2)},
                                         CasMessage{"LongueurFausse", Modifie(12, 4)},
                                         CasMessage{"DirectionDeux", Modifie(16, 2)},
                                         CasMessage{"Vide", TOctets{}}),
                         [](const testing::TestParamInfo<CasMessage>& AInfo) {
                           return std::string(AInfo.param.nom);
                         });

TEST_F(InterlocuteurServiceCommunicationTest, NegotiatedClosingRunsTheCallThenClosesBothSides) {
  DonnerCleDeSession();
  TOctets parametres = {1, 0, 0, 0, 2, 0, 0, 0}, annexes, resultat;
  // The flag asks for the channel to be closed once the call has run, so the call must return
  // without an exception although the connection ends behind it.
  FDistant->InvoquerADistance(kCleListeProxiesPropre, IServiceCanalEssai::IID, kSlotAdditionner,
                              parametres, annexes, kFlagFermetureNegociee, true, resultat);
  // Either side may close first; neither reports anything but the negotiated closing.
  EXPECT_TRUE(FEnv.Pomper([&] {
    return FAbonneServeur->Deconnexions == 1 && FAbonneClient->Deconnexions == 1 &&
           FClient->TableauInterlocuteurs().empty() && FServeur->TableauInterlocuteurs().empty();
  }));
  // The loops accept an empty list, since a side may report nothing; any error that was recorded
  // must be this exact text.
  for (const auto* abonne : {FAbonneServeur.get(), FAbonneClient.get()})
    for (const std::string& erreur : abonne->Erreurs)
      EXPECT_EQ(erreur, "Fermeture négociée du canal de communication.");
}

TEST_F(InterlocuteurServiceCommunicationTest, ReplyThatNoCallAwaitsIsDropped) {
  DonnerCleDeSession();
  const auto& distantServeur = dynamic_cast<TInterlocuteurDistantServiceCommunication&>(
      *FServeur->TableauInterlocuteurs().at(0));
  // Direction 1 marks a reply, and no call has number 999. Sent before the addition, it reaches
  // the client ahead of the real answer, which must still be matched to its own call.
  TOctets reponse = ConstruireMessageCanal(0, 999, 1, TGUID{}, {1, 2, 3});
  FServeur->ServiceCommunication().EnvoyerDonnees(distantServeur.Canal(), reponse, 0);
  EXPECT_EQ(FProxy->Additionner(4, 5), 9);  // comes after the stray reply
  EXPECT_EQ(FAbonneClient->Deconnexions, 0);
  EXPECT_TRUE(FAbonneClient->Erreurs.empty());
}

TEST_F(InterlocuteurServiceCommunicationTest, CallMadeWhileACallWaitsGetsItsOwnReply) {
  DonnerCleDeSession();
  // The channel works both ways: the server takes a proxy to the client's service in the same
  // manner as the client did.
  TRef<IServiceCanalEssai> versClient = FServeur->TableauInterlocuteurs()
                                            .at(0)
                                            ->ListeProxies()
                                            ->GetProxyParInterface<IServiceCanalEssai>();
  ASSERT_TRUE(versClient);
  // The server's method calls the client back while the client waits for it.
  FService->Rappel = [&](int32_t A) { return versClient->Additionner(A, 1) * 10; };
  // Relayer(4) runs on the server and calls Rappel(4), which calls Additionner(4, 1) on the
  // client. That gives 5, and 5 * 10 = 50. The client answers this inner call while its own wait
  // is open, so waits nest and replies must go by call number.
  EXPECT_EQ(FProxy->Relayer(4), 50);
  // The function captures the local versClient by reference, so it is removed before that variable
  // goes out of scope, as FService lives on until the fixture ends.
  FService->Rappel = nullptr;
  EXPECT_EQ(FAbonneClient->Debuts, FAbonneClient->Fins);
  EXPECT_EQ(FAbonneServeur->Debuts, FAbonneServeur->Fins);
}

TEST(InterfacesAbonnes, SlotsFollowTheDeclarationOrder) {
  const std::vector<std::string> attendus = {
      "SurDemarrage",    "SurOuvertureCanal",   "SurFermetureCanal",
      "SurEnvoiDonnees", "SurReceptionDonnees", "SurDiffusionParametre",
      "SurTrace",        "SurErreur",           "SurArret"};
  const TTableServiceInvocable& table = IAbonneServiceCommunication::Table();
  // An assertion rather than an expectation, because the loop below indexes the table up to this
  // size. The first three slots belong to IInterface, so nine methods give 12 entries.
  ASSERT_EQ(table.Methodes.size(), 3 + attendus.size());
  for (size_t i = 0; i < attendus.size(); ++i) EXPECT_EQ(table.Methodes[3 + i].Nom, attendus[i]);
  const TTableServiceInvocable& application = IAbonneInterlocuteurServiceCommunication::Table();
  // Three slots of IInterface and six of its own, so index 8 is the last one.
  ASSERT_EQ(application.Methodes.size(), 9u);
  EXPECT_EQ(application.Methodes[3].Nom, "SurConnexion");
  EXPECT_EQ(application.Methodes[8].Nom, "SurFinAttenteAppelSynchrone");
}

TEST_F(InterlocuteurServiceCommunicationTest, ClosingTheClientDisconnectsTheServersPeer) {
  FClient->SetActif(false);
  // The client knows of its own closing, but the server learns of it through the channel, so the
  // loop must run before its counter moves.
  EXPECT_TRUE(FEnv.Pomper([&] { return FAbonneServeur->Deconnexions == 1; }));
  EXPECT_EQ(FAbonneClient->Deconnexions, 1);
  EXPECT_TRUE(FServeur->TableauInterlocuteurs().empty());
}

}  // namespace
}  // namespace calvane
