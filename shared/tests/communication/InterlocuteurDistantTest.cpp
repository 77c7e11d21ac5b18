/*
 * Exercises remote calls without any channel, by joining two interlocutors directly in memory. A
 * call made through Appeler is packed into a request block by the client, handed to
 * TransmettreDonnees, run by the server's ExecuterRequete on the same stack, and its reply
 * unpacked by the client. Setting ReponseImposee cuts the server out, which lets a test feed the
 * client chosen reply bytes. The byte layouts of requests and replies are pinned as literals, so a
 * change of format shows up here.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "foundation/erreurs/ExceptionSerialisable.h"
#include "foundation/invocation/ImplServiceGestionProxies.h"
#include "shared/communication/GestionnaireInterlocuteurs.h"
#include "shared/communication/InterlocuteurDistant.h"
#include "shared/tests/communication/ServiceCanalEssai.h"

namespace calvane {
namespace {

// A peer in this process: the requests go to the other interlocutor's
// ExecuterRequete, or the reply is given by the test.
class TInterlocuteurBoucle : public TInterlocuteurDistant {
  CALVANE_CLASSE(TInterlocuteurBoucle, TInterlocuteurDistant)

 public:
  explicit TInterlocuteurBoucle(int32_t AIdentifiant) : TInterlocuteurDistant(AIdentifiant) {
    // The base class's list is filled in here; calls made with kCleListeProxiesPropre reach the
    // services created in it.
    FListeProxies = std::make_unique<TListeProxiesServicesInvocables>();
  }

  // Keeps a copy of the request before anything else, so its size can be checked after the call.
  // An imposed reply wins over the peer; without one, Pair must be set, because it is used at
  // once.
  void TransmettreDonnees(TOctets& ADonnees, uint32_t, TOctets& AReponse, bool) override {
    Requete = ADonnees;
    if (ReponseImposee) {
      AReponse = *ReponseImposee;
      return;
    }
    Pair->ExecuterRequete(ADonnees, AReponse);
  }

  // Set on the client alone, since the server makes no calls in these tests. It is a counted
  // reference, released in TearDown.
  TRef<TInterlocuteurBoucle> Pair;
  std::optional<TOctets> ReponseImposee;
  TOctets Requete;
};

class InterlocuteurDistantTest : public testing::Test {
 protected:
  void SetUp() override {
    EnregistrerEssaisCommunication();
    FClient = Creer<TInterlocuteurBoucle>(1);
    FServeur = Creer<TInterlocuteurBoucle>(2);
    FClient->Pair = FServeur;
    TServiceInvocable::CreerService<TServiceCanalEssai>(*FServeur->ListeProxies());
  }
  void TearDown() override {
    FClient->Pair.Reset();
    FServeur->ListeProxies()->Vider();
  }

  // Uses InvoquerADistance directly, so a test can choose any list key and slot, including ones a
  // proxy would not produce. Exceptions pass through to the test.
  TOctets Appeler(const TGUID& ACle, int32_t AMethode, TOctets AParametres) {
    TOctets annexes, resultat;
    FClient->InvoquerADistance(ACle, IServiceCanalEssai::IID, AMethode, AParametres, annexes, 0,
                               false, resultat);
    return resultat;
  }

  TRef<TInterlocuteurBoucle> FClient, FServeur;
};

// The block is a 16-byte list key, a 16-byte service identifier, then three little-endian 32-bit
// integers: method, parameter length and annex length. That makes 44 bytes before the data, here
// 47 with two parameter bytes and one annex byte. In an identifier the first three fields are
// byte-swapped and the last eight bytes keep their order, so 01020304 is written 04 03 02 01.
TEST(BlocsAppel, RequestBlockLayout) {
  const TGUID cle = TGUID::Depuis("{01020304-0506-0708-090A-0B0C0D0E0F10}");
  const TGUID service = TGUID::Depuis("{11121314-1516-1718-191A-1B1C1D1E1F20}");
  const TOctets requete = ConstruireRequete(cle, service, 7, {0xAA, 0xBB}, {0xCC});
  const TOctets attendu = {0x04, 0x03, 0x02, 0x01, 0x06, 0x05, 0x08, 0x07, 0x09, 0x0A, 0x0B, 0x0C,
                           0x0D, 0x0E, 0x0F, 0x10, 0x14, 0x13, 0x12, 0x11, 0x16, 0x15, 0x18, 0x17,
                           0x19, 0x1A, 0x1B, 0x1C, 0x1D, 0x1E, 0x1F, 0x20, 7,    0,    0,    0,
                           2,    0,    0,    0,    1,    0,    0,    0,    0xAA, 0xBB, 0xCC};
  EXPECT_EQ(requete, attendu);
}

TEST_F(InterlocuteurDistantTest, CallRunsOnThePeersOwnListAndReplyCarriesTheResult) {
  // Two little-endian 32-bit integers, 2 and 3, without any count or type in front. The result is
  // packed the same way, and the request is 44 + 8 = 52 bytes.
  const TOctets parametres = {2, 0, 0, 0, 3, 0, 0, 0};
  const TOctets resultat = Appeler(kCleListeProxiesPropre, kSlotAdditionner, parametres);
  EXPECT_EQ(resultat, (TOctets{5, 0, 0, 0}));
  EXPECT_EQ(FClient->Requete.size(), 44u + parametres.size());
}

TEST_F(InterlocuteurDistantTest, PlainExceptionOfTheServiceComesBackSerialisableWithItsMessage) {
  // A string parameter: a 32-bit length then the UTF-8 bytes.
  const TOctets parametres = {4, 0, 0, 0, 'p', 'a', 'n', 'g'};
  try {
    // The slot after Additionner is 4, which is Echouer in declaration order. It throws an
    // EListError holding the text it was given.
    Appeler(kCleListeProxiesPropre, kSlotAdditionner + 1, parametres);
    FAIL() << "pas d'exception";
  } catch (const EExceptionSerialisable& e) {
    EXPECT_EQ(e.Message(), "pang");
    // The catch would also accept a derived class; comparing the class objects requires
    // EExceptionSerialisable itself.
    EXPECT_EQ(&e.Classe(), &EExceptionSerialisable::ClasseStatique());
  }
}

TEST_F(InterlocuteurDistantTest, RequestWithoutParametersOrAnnexesIs44BytesAndRuns) {
  // The returned string has the same form as a string parameter: the length 7 on four bytes, then
  // the seven letters.
  const TOctets resultat = Appeler(kCleListeProxiesPropre, kSlotBonjour, {});
  EXPECT_EQ(FClient->Requete.size(), 44u);
  EXPECT_EQ(resultat, (TOctets{7, 0, 0, 0, 'b', 'o', 'n', 'j', 'o', 'u', 'r'}));
}

// The key is formatted back into the message in upper case with braces, so the peer can tell which
// list was asked for.
TEST_F(InterlocuteurDistantTest, UnknownListKeyIsRefusedWithTheKeyInBraces) {
  const TGUID inconnue = TGUID::Depuis("{AAAAAAAA-BBBB-CCCC-DDDD-EEEEEEEEEEEE}");
  try {
    Appeler(inconnue, kSlotBonjour, {});
    FAIL() << "pas d'exception";
  } catch (const EExceptionSerialisable& e) {
    EXPECT_EQ(e.Message(), "Liste proxies non recensée {AAAAAAAA-BBBB-CCCC-DDDD-EEEEEEEEEEEE}");
  }
}

TEST_F(InterlocuteurDistantTest, RegisteredListIsReachedByItsNetworkIdentifier) {
  TListeProxiesServicesInvocables liste;
  TServiceInvocable::CreerService<TServiceCanalEssai>(liste);
  // A list is registered by address and reached by its network identifier. A second registration
  // of the same list is refused, and the first one stays usable, as the call below shows.
  FServeur->AjouterListeProxies(&liste);
  EXPECT_THROW(FServeur->AjouterListeProxies(&liste), EListError);
  EXPECT_EQ(Appeler(liste.IdentifiantReseau(), kSlotAdditionner, {1, 0, 0, 0, 1, 0, 0, 0}),
            (TOctets{2, 0, 0, 0}));
  // After removal the same identifier counts as unknown. The list is a local, so it must leave the
  // server before the end of the test, and it is emptied before it is destroyed.
  FServeur->RetirerListeProxies(&liste);
  EXPECT_THROW(Appeler(liste.IdentifiantReseau(), kSlotBonjour, {}), EExceptionSerialisable);
  liste.Vider();
}

TEST_F(InterlocuteurDistantTest, EightByteReplyWithMarkZeroGivesEmptyResult) {
  // A reply is a 32-bit content length, a 32-bit mark, then the content. Length 0 with mark 0 is
  // therefore complete, and means a result with no bytes.
  FClient->ReponseImposee = TOctets{0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_TRUE(Appeler(kCleListeProxiesPropre, kSlotBonjour, {}).empty());
}

struct CasReponse {
  const char* nom;
  TOctets reponse;
};

class ReponseIncorrecteTest : public InterlocuteurDistantTest,
                              public testing::WithParamInterface<CasReponse> {};

// Whatever is wrong with the reply, the caller gets the same message, so the cases differ only in
// their bytes.
TEST_P(ReponseIncorrecteTest, IsRefused) {
  FClient->ReponseImposee = GetParam().reponse;
  try {
    Appeler(kCleListeProxiesPropre, kSlotBonjour, {});
    FAIL() << "pas d'exception";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "La réponse du processus distant a un format incorrect");
  }
}

// Seven bytes cannot hold the two leading integers, and a mark of 2 is not accepted. The two
// length cases announce 2 and 0 while one content byte follows, so the length must match exactly.
// The last case carries mark 1, for an exception, with a byte that cannot be read back as one.
INSTANTIATE_TEST_SUITE_P(
    Cas, ReponseIncorrecteTest,
    testing::Values(CasReponse{"SeptOctets", {0, 0, 0, 0, 0, 0, 0}},
                    CasReponse{"MarqueDeux", {0, 0, 0, 0, 2, 0, 0, 0}},
                    CasReponse{"LongueurTropGrande", {2, 0, 0, 0, 0, 0, 0, 0, 9}},
                    CasReponse{"LongueurTropPetite", {0, 0, 0, 0, 0, 0, 0, 0, 9}},
                    CasReponse{"ExceptionIllisible", {1, 0, 0, 0, 1, 0, 0, 0, 0xFF}}),
    [](const testing::TestParamInfo<CasReponse>& AInfo) { return std::string(AInfo.param.nom); });

TEST_F(InterlocuteurDistantTest, MalformedRequestsAreRefused) {
  TOctets bonne =
      ConstruireRequete(kCleListeProxiesPropre, IServiceCanalEssai::IID, kSlotBonjour, {}, {});
  // The first case drops the last byte of a 44-byte request, leaving 43, one short of the fixed
  // part. The second keeps 44 bytes but changes offset 36, the low byte of the parameter length,
  // after two identifiers and the method number (16 + 16 + 4).
  const TOctets cas[] = {TOctets(bonne.begin(), bonne.end() - 1), [&] {
                           TOctets r = bonne;
                           r[36] = 1;  // one parameter byte announced, none there
                           return r;
                         }()};
  // Each request is copied because ExecuterRequete takes a modifiable array and the cases are
  // const.
  for (TOctets requete : cas) {
    TOctets reponse;
    try {
      FServeur->ExecuterRequete(requete, reponse);
      ADD_FAILURE() << "pas d'exception";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), "La requête provenant du processus distant a un format incorrect");
    }
  }
}

TEST(GestionnaireInterlocuteurs, NumbersAreUniqueAndUnknownGivesNull) {
  TRef<TGestionnaireInterlocuteurs> gestionnaire = Creer<TGestionnaireInterlocuteurs>();
  TRef<IInterlocuteur> a = Creer<TInterlocuteurBoucle>(1);
  // One interlocutor may hold several numbers. The array need not be contiguous: 1 and 4 are
  // recorded, and 2, between them, still gives null.
  const int32_t numeros[] = {1, 4};
  gestionnaire->RecenserInterlocuteur(numeros, a);
  EXPECT_EQ(gestionnaire->GetInterlocuteur(4), a);
  EXPECT_EQ(gestionnaire->GetInterlocuteur(2), nullptr);
  const int32_t encore[] = {4};
  // A number in use is refused even when it is offered again for the interlocutor that already
  // holds it.
  EXPECT_THROW(gestionnaire->RecenserInterlocuteur(encore, a), EListError);
  gestionnaire->Vider();
  EXPECT_EQ(gestionnaire->GetInterlocuteur(1), nullptr);
}

}  // namespace
}  // namespace calvane
