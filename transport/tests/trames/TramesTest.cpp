/*
 * Pins the wire format of order frames and the byte buffer beneath it, comparing the production
 * code with literal bytes and with a separate codec. Receiving cases feed bytes to a Reception,
 * which runs the receiving pass, and then look at the orders handed over, the messages about bad
 * exchanges and what stays in the buffer. The last two tests drive the buffer alone.
 */
#include <gtest/gtest.h>

#include "transport/chiffrement/ChiffreurClientServeur.h"
#include "transport/tests/CodecIndependant.h"
#include "transport/trames/Trames.h"

namespace calvane {
namespace {

using essai::Octets;

// The order bytes, inflated, of an order 0x01020304 to connection 7 (GE_Unique) with "AB".
const Octets kOrdreAB = {1, 0, 0x04, 0x03, 0x02, 0x01, 7, 0, 0, 0, 2, 2, 0, 0, 0, 'A', 'B'};

// The receiving end of one connection. FBuffer lives on between calls to Recevoir, so a frame may
// be fed in pieces, while FOrdres and FMauvais gather what every pass reported.
struct Reception {
  TBufferDynamique FBuffer;
  TypeInfosFluxDonnees FFlux;
  std::vector<TypeOrdreRecu> FOrdres;
  std::vector<std::string> FMauvais;

  void Recevoir(const Octets& AOctets) {
    FBuffer.Put(AOctets.data(), AOctets.size());
    TraiterReception(
        FBuffer, FFlux, [] { return true; },
        [this](const TypeOrdreRecu& AOrdre) {
          FOrdres.push_back(AOrdre);
          return true;
        },
        [this](const std::string& ATexte) { FMauvais.push_back(ATexte); });
  }
};

TEST(Trames, OrderHeaderAndPlainFrameBytes) {
  // The order header is 15 bytes, little-endian: version, a zero byte, 4 of order id, 4 of
  // connection, 1 of exchange kind, 4 of length. Version 0 goes out as 1 whereas 3 is kept, and
  // connection -1 becomes four 0xff.
  EXPECT_EQ(EnteteOrdre(0, 0x01020304, {7, TypeGenreEchange::GE_Unique}, 2),
            Octets(kOrdreAB.begin(), kOrdreAB.begin() + 15));
  EXPECT_EQ(EnteteOrdre(3, 9, {-1, TypeGenreEchange::GE_TousLoguesAvecBasePublieeDemandee}, 0),
            (Octets{3, 0, 9, 0, 0, 0, 0xff, 0xff, 0xff, 0xff, 6, 0, 0, 0, 0}));
  const Octets trame =
      ConstruireTrameOrdre(0x01020304, {7, TypeGenreEchange::GE_Unique}, {{'A', 'B'}});
  ASSERT_GT(trame.size(), 6u);
  EXPECT_EQ(Octets(trame.begin(), trame.begin() + 2), (Octets{1, 1}));
  EXPECT_EQ(essai::Lire32(&trame[2]), trame.size() - 6);
  EXPECT_EQ(trame[6], 0x78);  // zlib at the default level
  EXPECT_EQ(trame[7], 0x9c);
  EXPECT_EQ(essai::Inflater(Octets(trame.begin() + 6, trame.end())), kOrdreAB);
}

TEST(Trames, PartsGoOutLastFirst) {
  Reception reception;
  reception.Recevoir(ConstruireTrameOrdre(5, {}, {{'A', 'A'}, {'B'}}));
  ASSERT_EQ(reception.FOrdres.size(), 1u);
  EXPECT_EQ(reception.FOrdres[0].Octets, (Octets{'B', 'A', 'A'}));
  EXPECT_EQ(reception.FOrdres[0].IdentOrdre, 5u);
}

TEST(Trames, FrameFedOneByteAtATimeDecodesOnceComplete) {
  const Octets trame = essai::Trame(1, essai::Deflater(kOrdreAB));
  Reception reception;
  for (size_t i = 0; i + 1 < trame.size(); ++i) {
    reception.Recevoir({trame[i]});
    EXPECT_TRUE(reception.FOrdres.empty()) << i;
    // Each incomplete attempt must put back the header bytes it read, so the buffer grows by
    // exactly one byte per round.
    EXPECT_EQ(reception.FBuffer.GetSize(), i + 1);
  }
  reception.Recevoir({trame.back()});
  ASSERT_EQ(reception.FOrdres.size(), 1u);
  EXPECT_EQ(reception.FOrdres[0].IdentOrdre, 0x01020304u);
  EXPECT_EQ(reception.FOrdres[0].InfosEchange, (TypeInfosEchange{7, TypeGenreEchange::GE_Unique}));
  EXPECT_EQ(reception.FOrdres[0].Octets, (Octets{'A', 'B'}));
  EXPECT_TRUE(reception.FMauvais.empty());
  EXPECT_TRUE(reception.FBuffer.EstVide());
}

TEST(Trames, TwoFramesInOneReadAreBothHandedOver) {
  Octets deux = ConstruireTrameOrdre(1, {}, {{'x'}});
  const Octets seconde = ConstruireTrameOrdre(2, {}, {{'y'}});
  deux.insert(deux.end(), seconde.begin(), seconde.end());
  Reception reception;
  reception.Recevoir(deux);
  ASSERT_EQ(reception.FOrdres.size(), 2u);
  EXPECT_EQ(reception.FOrdres[1].IdentOrdre, 2u);
}

TEST(Trames, HandlerAnsweringFalseStopsThePass) {
  Octets deux = ConstruireTrameOrdre(1, {}, {});
  const Octets seconde = ConstruireTrameOrdre(2, {}, {});
  deux.insert(deux.end(), seconde.begin(), seconde.end());
  TBufferDynamique buffer;
  buffer.Put(deux.data(), deux.size());
  int recus = 0;
  // The handler answers false for the first order (1 > 1) and would answer true for the second, so
  // one call and an untouched second frame show that the pass ended at once.
  TraiterReception(
      buffer, {}, [] { return true; }, [&](const TypeOrdreRecu&) { return ++recus > 1; },
      [](const std::string&) {});
  EXPECT_EQ(recus, 1);
  EXPECT_EQ(buffer.GetSize(), seconde.size());
}

// One run of bad bytes with the exact message expected. FNom ends up in the test's name, so it
// must be unique and hold only letters, digits or underscores.
struct CasMauvaisEntete {
  const char* FNom;
  Octets FOctets;
  const char* FMessage;
};

class TramesMauvaisEntete : public testing::TestWithParam<CasMauvaisEntete> {};

TEST_P(TramesMauvaisEntete, EmptiesTheBufferAndReportsTheBadExchange) {
  Reception reception;
  Octets octets = GetParam().FOctets;
  // A sound frame follows the bad bytes to show that the whole buffer is emptied and nothing
  // behind the fault is decoded.
  const Octets suite = ConstruireTrameOrdre(1, {}, {});
  octets.insert(octets.end(), suite.begin(), suite.end());
  reception.Recevoir(octets);
  EXPECT_TRUE(reception.FOrdres.empty());
  EXPECT_EQ(reception.FMauvais, std::vector<std::string>{GetParam().FMessage});
  EXPECT_TRUE(reception.FBuffer.EstVide());
}

const char kTailleErronee[] = "Exception (Taille erronée !) pendant le décodége de l'ordre";

// TropLong announces 0x0c800001, one more than the largest length allowed, and Negatif reads as
// -1. OrdrePlusLongQueLaTrame inflates to 16 bytes, 15 of them order header, yet claims 9 bytes of
// content where 1 is left. EnteteOrdreTronque inflates to 4 bytes and runs dry inside the order
// id.
INSTANTIATE_TEST_SUITE_P(
    Cas, TramesMauvaisEntete,
    testing::Values(
        CasMauvaisEntete{"Version2", {2, 1, 0, 0, 0, 0}, "Version 2 non supportée"},
        CasMauvaisEntete{"Format3", {1, 3, 0, 0, 0, 0}, "Format 3 inconnu"},
        CasMauvaisEntete{"TropLong", {1, 1, 0x01, 0x00, 0x80, 0x0c}, kTailleErronee},
        CasMauvaisEntete{"Negatif", {1, 1, 0xff, 0xff, 0xff, 0xff}, kTailleErronee},
        CasMauvaisEntete{"Vide", {1, 1, 0, 0, 0, 0}, kTailleErronee},
        CasMauvaisEntete{"PasZlib",
                         {1, 1, 3, 0, 0, 0, 1, 2, 3},
                         "Exception (flux zlib invalide) pendant le décodége de l'ordre"},
        CasMauvaisEntete{
            "OrdrePlusLongQueLaTrame",
            essai::Trame(1, essai::Deflater({1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 2, 9, 0, 0, 0, 'A'})),
            kTailleErronee},
        CasMauvaisEntete{"EnteteOrdreTronque", essai::Trame(1, essai::Deflater({1, 0, 1, 0})),
                         "Exception (Erreur de lecture du flux) pendant le décodége de l'ordre"}),
    [](const testing::TestParamInfo<CasMauvaisEntete>& AInfo) { return AInfo.param.FNom; });

TEST(Trames, LargestLengthWaitsForItsBytes) {
  Reception reception;
  // 0x0c800000 is 209715200, exactly the limit. Only one payload byte has come, so the pass waits
  // and keeps all 7 bytes, where TropLong is refused at once.
  reception.Recevoir({1, 1, 0x00, 0x00, 0x80, 0x0c, 0x78});
  EXPECT_TRUE(reception.FMauvais.empty());
  EXPECT_EQ(reception.FBuffer.GetSize(), 7u);
}

TEST(Trames, EncipheredFramesMatchAnIndependentCodecBothWays) {
  TypeInfosFluxDonnees flux;
  flux.Chiffrer("{cle-de-session}");
  const Octets claire =
      ConstruireTrameOrdre(0x01020304, {7, TypeGenreEchange::GE_Unique}, {{'A', 'B'}});
  const Octets chiffree = AppliquerFormatEmission(flux, claire);
  ASSERT_EQ(Octets(chiffree.begin(), chiffree.begin() + 2), (Octets{1, 2}));
  ASSERT_EQ(essai::Lire32(&chiffree[2]), chiffree.size() - 6);
  // The payload is the whole plain frame, its 6-byte header included, so the deciphered bytes
  // equal claire and their zlib data starts at offset 6.
  const auto dedans =
      essai::DechiffrerBloc("{cle-de-session}", Octets(chiffree.begin() + 6, chiffree.end()));
  ASSERT_TRUE(dedans);
  EXPECT_EQ(*dedans, claire);
  EXPECT_EQ(essai::Inflater(Octets(dedans->begin() + 6, dedans->end())), kOrdreAB);

  Reception reception;
  reception.FFlux = flux;
  const Octets etrangere = essai::Trame(
      2, essai::ChiffrerBloc("{cle-de-session}", essai::Trame(1, essai::Deflater(kOrdreAB))));
  reception.Recevoir(etrangere);
  ASSERT_EQ(reception.FOrdres.size(), 1u);
  EXPECT_EQ(reception.FOrdres[0].IdentOrdre, 0x01020304u);
  EXPECT_EQ(reception.FOrdres[0].Octets, (Octets{'A', 'B'}));
}

TEST(Trames, UndecipherableFramesAreDroppedSilently) {
  TypeInfosFluxDonnees session;
  session.Chiffrer("juste");
  TypeInfosFluxDonnees autre;
  autre.Chiffrer("fausse");
  const Octets chiffree = AppliquerFormatEmission(session, ConstruireTrameOrdre(4, {}, {{'z'}}));
  const Octets suivante = ConstruireTrameOrdre(6, {}, {});
  // First a flux with no ciphering set up, then one with another key. Both times the frame is
  // consumed and counts as complete, so the handler gets an empty order with id 0 and the pass
  // goes on to order 6.
  for (const TypeInfosFluxDonnees& flux : {TypeInfosFluxDonnees{}, autre}) {
    Reception reception;
    reception.FFlux = flux;
    Octets octets = chiffree;
    octets.insert(octets.end(), suivante.begin(), suivante.end());
    reception.Recevoir(octets);
    EXPECT_TRUE(reception.FMauvais.empty());
    ASSERT_EQ(reception.FOrdres.size(), 2u);
    EXPECT_EQ(reception.FOrdres[0].IdentOrdre, 0u);
    EXPECT_TRUE(reception.FOrdres[0].Octets.empty());
    EXPECT_EQ(reception.FOrdres[1].IdentOrdre, 6u);
  }
}

TEST(Trames, PlainEmissionForcesFormatOne) {
  Octets trame = ConstruireTrameOrdre(1, {}, {});
  trame[1] = 0;
  EXPECT_EQ(AppliquerFormatEmission({}, trame)[1], 1);
}

TEST(BufferDynamique, MarkGivesBytesBackAndCommitKeepsTheRest) {
  TBufferDynamique buffer;
  buffer.Put("abc", 3);
  buffer.Put("", 0);
  buffer.Put("de", 2);
  char lus[5] = {};
  buffer.Sauver();
  ASSERT_TRUE(buffer.Get(lus, 4));
  EXPECT_EQ(std::string(lus, 4), "abcd");
  // One byte is left, so asking for 2 fails without consuming it; Restaurer then brings all 5
  // back.
  EXPECT_FALSE(buffer.Get(lus, 2));
  buffer.Restaurer();
  EXPECT_EQ(buffer.GetSize(), 5u);
  buffer.Sauver();
  buffer.Get(lus, 4);
  // Frees the "abc" block and keeps "de" with its first byte already read, hence a size of 1.
  buffer.ReInitSauvegarde();
  buffer.Restaurer();  // no mark any more
  EXPECT_EQ(buffer.GetSize(), 1u);
  ASSERT_TRUE(buffer.Get(lus, 1));
  EXPECT_EQ(lus[0], 'e');
  EXPECT_TRUE(buffer.EstVide());
}

TEST(BufferDynamique, SocketTakingPartOfAChunkKeepsExactlyTheUnsentBytes) {
  TBufferDynamique buffer;
  Octets donnees(3000);
  // The pattern repeats only every 256 bytes, so a short run lost, doubled or swapped would show
  // in the final comparison.
  for (size_t i = 0; i < donnees.size(); ++i) donnees[i] = static_cast<uint8_t>(i * 7);
  buffer.Put(donnees.data(), donnees.size());
  Octets envoyes;
  int appels = 0;
  buffer.EcrireSocket([&](const uint8_t* AOctets, int ATaille) {
    // The first chunk of 1024 is taken whole, the second only for 300, which ends the sending:
    // 1324 bytes are gone and 1676 stay.
    const int pris = ++appels == 1 ? ATaille : 300;
    envoyes.insert(envoyes.end(), AOctets, AOctets + pris);
    EXPECT_LE(ATaille, 1024);
    return pris;
  });
  EXPECT_EQ(appels, 2);
  EXPECT_EQ(envoyes.size(), 1324u);
  ASSERT_EQ(buffer.GetSize(), 3000u - 1324u);
  Octets reste(buffer.GetSize());
  buffer.Get(reste.data(), reste.size());
  envoyes.insert(envoyes.end(), reste.begin(), reste.end());
  EXPECT_EQ(envoyes, donnees);

  buffer.Put(donnees.data(), 10);
  buffer.EcrireSocket([](const uint8_t*, int) { return -1; });
  EXPECT_EQ(buffer.GetSize(), 10u);
}

}  // namespace
}  // namespace calvane
