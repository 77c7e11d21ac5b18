/*
 * Exercises the communication layer without a socket. A test subclass collects outgoing frames
 * instead of writing them, and feeds incoming bytes through a persistent buffer into the reception
 * pass. Handlers and event callbacks record what was dispatched or rejected, while sent frames are
 * decoded again so that their parameters can be compared byte by byte. Orders are dispatched only
 * after Activer, so the tests that expect them to arrive call it first.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>

#include "foundation/texte/ChaineCourte.h"
#include "transport/communication/CommunicationIp.h"

namespace calvane {
namespace {

using Octets = std::vector<uint8_t>;

// Keeps the frames sent and the bad exchanges reported.
class TCommunicationEssai : public TCommunicationIp {
 public:
  TCommunicationEssai() : TCommunicationIp(TypeDefinitionProtocole::TCP) {
    FSurMauvaisFormatEchangeDonnees = [this](const TypeAdresse&, const std::string&,
                                             const std::string& ARaison) {
      FMauvais.push_back(ARaison);
    };
    // The bounds 2 and 2 accept exactly two parameter bytes, so the handler can read the first one
    // without looking at ATaille.
    DefinirOrdreReseau(CM_REPONDRE_LOGIN, "CM_REPONDRE_LOGIN", 2, 2,
                       [this](const TypeAdresse&, const TypeInfosEchange&, uint32_t,
                              const uint8_t* AOctets, uint32_t ATaille) {
                         // Recorded before the throw below, so an order whose handler raises still
                         // counts as received.
                         FRecus.emplace_back(AOctets, AOctets + ATaille);
                         if (AOctets[0] == 0xEE) throw std::runtime_error("refus");
                         return true;
                       });
  }

  // The orders sent, decoded.
  std::vector<TypeOrdreRecu> Envoyes() {
    // Joins the frames into one stream and decodes them in the order sent. The calvane:: prefix is
    // needed because the inherited member of the same name hides the free function. A frame that
    // does not decode fails the test.
    TBufferDynamique buffer;
    for (const Octets& trame : FTrames) buffer.Put(trame.data(), trame.size());
    std::vector<TypeOrdreRecu> ordres;
    calvane::TraiterReception(
        buffer, {}, [] { return true; },
        [&](const TypeOrdreRecu& AOrdre) {
          ordres.push_back(AOrdre);
          return true;
        },
        [](const std::string&) { ADD_FAILURE(); });
    return ordres;
  }

  // Adds to whatever earlier calls left in FBuffer, so an empty argument simply runs another pass
  // over the bytes still waiting.
  void Recevoir(const Octets& AOctets) {
    FBuffer.Put(AOctets.data(), AOctets.size());
    TraiterReception(FBuffer, "10.0.0.1:49200", {});
  }

  std::vector<Octets> FTrames;
  std::vector<std::string> FMauvais;
  std::vector<Octets> FRecus;
  TBufferDynamique FBuffer;

 protected:
  void EnvoyerTrame(const TypeInfosEchange&, Octets ATrame) override {
    FTrames.push_back(std::move(ATrame));
  }
};

Octets Trame(uint32_t AIdent, Octets AOctets) {
  return ConstruireTrameOrdre(AIdent, {}, {std::move(AOctets)});
}

TEST(CommunicationIp, DispatchChecksBoundsAndKnownIdentifiers) {
  TCommunicationEssai communication;
  communication.Activer();
  communication.Recevoir(Trame(CM_REPONDRE_LOGIN, {1, 2, 3}));
  communication.Recevoir(Trame(0x99, {}));
  // Identifier 3, and identifier 0 without parameters, draw no report; identifier 0 with one
  // parameter byte does.
  communication.Recevoir(Trame(3, {}));
  communication.Recevoir(Trame(0, {}));
  communication.Recevoir(Trame(0, {1}));
  // Still dispatched after three rejected exchanges: a bad order is dropped without ending
  // reception.
  communication.Recevoir(Trame(CM_REPONDRE_LOGIN, {1, 2}));
  EXPECT_EQ(
      communication.FMauvais,
      (std::vector<std::string>{
          "Taille erronée (3 hors de [2,2])pour ordre CM_REPONDRE_LOGIN (0x40003)",
          "Ordre réseau (0x99) non trouvé", "Heart bit avec paramètres (taille paramètres = 1)"}));
  EXPECT_EQ(communication.FRecus, (std::vector<Octets>{{1, 2}}));
}

TEST(CommunicationIp, HandlerThatRaisesStopsThePass) {
  TCommunicationEssai communication;
  communication.Activer();
  // Both orders arrive in a single reception, and 0xEE makes the handler raise on the first. The
  // exception does not reach the test, and the second order stays in the buffer.
  Octets deux = Trame(CM_REPONDRE_LOGIN, {0xEE, 0});
  const Octets seconde = Trame(CM_REPONDRE_LOGIN, {5, 6});
  deux.insert(deux.end(), seconde.begin(), seconde.end());
  communication.Recevoir(deux);
  EXPECT_EQ(communication.FRecus.size(), 1u);
  // No new bytes come in: the pass picks up the order left behind, taking the count from 1 to 2.
  communication.Recevoir({});
  EXPECT_EQ(communication.FRecus.size(), 2u);
}

TEST(CommunicationIp, NothingIsDispatchedWhileInactive) {
  TCommunicationEssai communication;
  communication.Recevoir(Trame(CM_REPONDRE_LOGIN, {1, 2}));
  EXPECT_TRUE(communication.FRecus.empty());
}

TEST(CommunicationIp, DeactivationWithACauseSendsOneDisconnection) {
  TCommunicationEssai communication;
  int desactivations = 0;
  communication.FSurDesactivation = [&](TCommunicationIp&) { ++desactivations; };
  // Nothing is active yet, so this answers false. It neither fires the event nor sends an order,
  // as the single occurrence of each below shows.
  EXPECT_FALSE(communication.Desactiver(TypeModeDeconnexionApplicatif::MDA_ArretFonctionServeur));
  ASSERT_TRUE(communication.Activer());
  EXPECT_FALSE(communication.Activer());
  ASSERT_TRUE(communication.Desactiver(TypeModeDeconnexionApplicatif::MDA_ArretFonctionServeur));
  EXPECT_EQ(desactivations, 1);
  const std::vector<TypeOrdreRecu> envoyes = communication.Envoyes();
  ASSERT_EQ(envoyes.size(), 1u);
  EXPECT_EQ(envoyes[0].IdentOrdre, CM_DECONNEXION);
  EXPECT_EQ(envoyes[0].InfosEchange, TCommunicationIp::AToutLeMondeConnecte());
  // Sixteen bytes: the cause, 4, comes first, and the eight bytes from offset 8 hold a double,
  // here 0.
  EXPECT_EQ(envoyes[0].Octets, (Octets{4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(CommunicationIp, ActivationRequestCanRefuse) {
  TCommunicationEssai communication;
  communication.FSurRequeteActivation = [](TCommunicationIp&) { return false; };
  EXPECT_FALSE(communication.Activer());
  // Passing true activates in spite of the refusing callback.
  EXPECT_TRUE(communication.Activer(true));
}

TEST(CommunicationIp, DisconnectionIsRaisedAndStopsThePass) {
  TCommunicationEssai communication;
  communication.Activer();
  int cause = -1;
  double parametre = 0;
  communication.FOnDeconnexionApplicatif = [&](TCommunicationIp&, int32_t,
                                               TypeModeDeconnexionApplicatif AMode, double AParam) {
    cause = static_cast<int>(AMode);
    parametre = AParam;
  };
  Octets octets(16, 0);
  // Same layout as a disconnection sent: the cause, 2, in the first byte and a double at offset 8.
  octets[0] = 2;
  const double date = 45000.5;
  std::memcpy(octets.data() + 8, &date, 8);
  Octets deux = Trame(CM_DECONNEXION, octets);
  const Octets seconde = Trame(CM_REPONDRE_LOGIN, {1, 2});
  deux.insert(deux.end(), seconde.begin(), seconde.end());
  communication.Recevoir(deux);
  EXPECT_EQ(cause, 2);
  EXPECT_EQ(parametre, date);
  // The login order came in the same bytes, behind the disconnection, and must not run once that
  // has been handled.
  EXPECT_TRUE(communication.FRecus.empty());
}

TEST(CommunicationIp, NetworkOrderEnvelopes) {
  TCommunicationEssai communication;
  communication.EnvoyerOrdreReseau({9, TypeGenreEchange::GE_Unique}, "TOrdre", 5, 6, {0xAA, 0xBB});
  communication.RepondreOrdreReseau({9, TypeGenreEchange::GE_Unique}, "TRep", {0xCC});
  const std::vector<TypeOrdreRecu> envoyes = communication.Envoyes();
  ASSERT_EQ(envoyes.size(), 2u);
  EXPECT_EQ(envoyes[0].IdentOrdre, CM_ENVOYER_OrdreReseau);
  const Octets& enveloppe = envoyes[0].Octets;
  // The 277 bytes ahead of the parameters are 7 leading bytes, a name field of 2 + 128 * 2 = 258
  // bytes, and three 4-byte numbers: 5, 6 and the parameter size, 2.
  ASSERT_EQ(enveloppe.size(), 277u + 2);
  // Numbers are little-endian, so 9, 0, 0, 0 is the 9 given in the exchange information. The name
  // follows as its length, 6, on two bytes, then two bytes per character.
  EXPECT_EQ(Octets(enveloppe.begin(), enveloppe.begin() + 13),
            (Octets{1, 0, 9, 0, 0, 0, 2, 6, 0, 'T', 0, 'O', 0}));
  EXPECT_EQ(Octets(enveloppe.begin() + 265, enveloppe.end()),
            (Octets{5, 0, 0, 0, 6, 0, 0, 0, 2, 0, 0, 0, 0xAA, 0xBB}));
  EXPECT_EQ(envoyes[1].IdentOrdre, CM_REPONDRE_OrdreReseau);
  // The answer has no leading bytes: 258 for the name field, 4 for the size and 1 for the
  // parameter make 263.
  ASSERT_EQ(envoyes[1].Octets.size(), 262u + 1);
  EXPECT_EQ(Octets(envoyes[1].Octets.begin(), envoyes[1].Octets.begin() + 4),
            (Octets{4, 0, 'T', 0}));
  EXPECT_EQ(Octets(envoyes[1].Octets.begin() + 258, envoyes[1].Octets.end()),
            (Octets{1, 0, 0, 0, 0xCC}));
}

TEST(CommunicationIp, HostDescriptionsTravelBothWays) {
  TCommunicationEssai communication;
  communication.FGenreApplication = TypeGenreProcess::GP_ServeurHttp;
  communication.FGenreProduit = PQS_CALVANE;
  communication.EnvoyerHostClient({}, TypeVersionHostClient::VHC_HostClient);
  const std::vector<TypeOrdreRecu> envoyes = communication.Envoyes();
  ASSERT_EQ(envoyes.size(), 1u);
  EXPECT_EQ(envoyes[0].IdentOrdre, CM_ENVOYER_HOST);
  TEnvoiHostClient client;
  ASSERT_TRUE(client.Deserialiser(envoyes[0].Octets));
  EXPECT_EQ(client.FGenreProcess, TypeGenreProcess::GP_ServeurHttp);
  EXPECT_EQ(client.FGenreProduit, PQS_CALVANE);

  communication.Activer();
  std::string base;
  communication.FOnReceptionHostServeur = [&](TCommunicationIp&, int32_t, const std::string&,
                                              const TEnvoiHostServeur& AHote) {
    base = AHote.FIdentifiantBase;
    return true;
  };
  TEnvoiHostServeur serveur;
  serveur.FIdentifiantBase = "{B}";
  // CM_ENVOYER_HOST carried a client description when sent above, but is read as a server
  // description when received, so the type of its content depends on the direction.
  communication.Recevoir(
      Trame(CM_ENVOYER_HOST, serveur.Serialiser(TypeVersionHostServeur::VHS_HostServeur)));
  EXPECT_EQ(base, "{B}");
}

TEST(CommunicationIp, NamesAndTransportErrors) {
  TCommunicationEssai communication;
  // An identifier without a known name is shown as bare hexadecimal digits.
  EXPECT_EQ(communication.StrOrdreReseau(0x70020), "70020");
  EXPECT_EQ(communication.StrOrdreReseau(CM_DECONNEXION), "CM_DECONNEXION");
  EXPECT_EQ(ExceptionActivation(TypeDefinitionProtocole::UDP, 55000, "").Message(),
            "Impossible d'activer l'application sur le port UDP 55000. Vérifier qu'il n'est pas "
            "déjà utilisé "
            "par une autre application.");
  EXPECT_EQ(ExceptionReseau(10061, "1.2.3.4").Message(),
            "Une erreur réseau est survenue (\"(10061)\" sur le socket \"1.2.3.4\").");
}

TEST(ChaineCourte, LongTextsKeepTheirFirst128Characters) {
  // The two characters beyond 128 are dropped without an error.
  EXPECT_EQ(static_cast<std::string>(ChaineVersChaineCourte<128>(std::string(130, 'x'))),
            std::string(128, 'x'));
}

}  // namespace
}  // namespace calvane
