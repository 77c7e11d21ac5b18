/*
 * Checks the big-integer word routines and the RSA block functions against fixed 1024-bit numbers.
 * Numbers are arrays of 32-bit words, least significant first, while messages and blocks are
 * big-endian bytes, so helpers convert between the two. To test padding, a clear block chosen byte
 * by byte is raised to the public exponent and then deciphered with the private one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/texte/Hexa.h"
#include "http/rsa/ChiffrementRsa.h"
#include "http/rsa/EntierRsa.h"

namespace calvane {
namespace {

// 32 words of 32 bits make 1024 bits, hence the 128-byte blocks below.
constexpr size_t KMots = 32;

// A 1024-bit test key, and a power computed apart.
const char* const KModule =
    "d800cd723a7091f5da4516fda7c8b69dec5d4b66bc114e7650290803386d2ee8"
    "95682ec755421a54f6f6a3c98c1a971a62673c50751b9986a74bc8fc3aaf85e8"
    "a4c9cd7c2e1d03d8a1c7fc2ffae2a9430795c0bf17de7756c276829bcf000def"
    "5986085cfd318b9f5c10d9283e3de94947aac9fa9e04799f3751ee9a76777f91";
// Goes with KModule and the public exponent 65537 of the fixture: the three change together.
const char* const KExposantPrive =
    "4b79044ffc5166fea3546eb314941212de0abf14d773a899b86a8dcd2a432417"
    "ca548bbbc4738365daa0d51bd0235e56aeb9699ea73c8c893b1d44cdb4e7ad7e"
    "b6d9f1c166a14592b31b12b3799d2f8f44db7b15338513a76c4a6ca46f983f91"
    "45a34ca0ff796bfc86801caa67d5aeca766802cfdcdcd6f36d7dd66ae76786c1";
// KBase, KExposant and KPuissance belong to one power modulo KModule and change together.
const char* const KBase =
    "0a170b3339263059f28c105d1fb17c2390c192cfd3ac94af0f21ddb66cad4a26"
    "8d116ece1738f7d93d9c172411e20b8f6b0d549b6f03675a1600a35a099950d8"
    "36f675cc81e74ef5e8e25d940ed904759531985d5d9dc9f81818e811892f902b"
    "d23f0824128b2f330c5c7fd0a6a3a4506513270e269e0d37f2a74de452e6b438";
const char* const KExposant =
    "18f135d25f557203301850c5a38fd547923a736994e3bf911a61dbe22e44158b"
    "ae97ba94d0eda82f8f6d05584ef8aa38922766581e27a1c08a6a63ec24ede6a4"
    "6b4cb2424a23d5962217beaddbc496cb8e81973e0becd7b03898d190f9ebdacc"
    "0cb1e29c658cda1495e60af593bd04cf0fd630f1f29d0da9953f48f1a09f76b5";
const char* const KPuissance =
    "062c796e4aa9fcb87513c348abdfa63777772531e1352f3321943e208a5bce9c"
    "22beb8bd84e6ec486375792852e8a2b5600abd46c2d99a4ed2ae50d5d37fa5eb"
    "310b23f149f7338beb264f539a64ea878359f4020b9e74f012e35c7529b3502f"
    "62116a969c782131239db161f69cab9d9f165f5f5d04bac47935352ba2e56cf4";

// Big-endian hexadecimal → words, least significant first.
std::vector<uint32_t> Nombre(const std::string& AHexa) {
  std::vector<uint8_t> octets(AHexa.size() / 2);
  // The digits are put in upper case before HexaVersOctets. The cast to unsigned char is needed
  // because toupper is undefined for negative values.
  std::string majuscules = AHexa;
  for (char& c : majuscules) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  HexaVersOctets(majuscules, octets.data(), octets.size());
  std::vector<uint32_t> mots(octets.size() / 4);
  // Bytes are taken from the end: "01020304" gives 4 | 3 << 8 | 2 << 16 | 1 << 24 = 0x01020304.
  // Whole words only: leading bytes beyond a multiple of four are left out.
  for (size_t i = 0; i < mots.size(); ++i)
    for (size_t j = 0; j < 4; ++j)
      mots[i] |= static_cast<uint32_t>(octets[octets.size() - 1 - (4 * i + j)]) << (8 * j);
  return mots;
}

// Zero words pad the value to the width the routines work on; ANbMots must be at least 1.
std::vector<uint32_t> Petit(uint32_t AValeur, size_t ANbMots) {
  std::vector<uint32_t> mots(ANbMots, 0);
  mots[0] = AValeur;
  return mots;
}

// When nothing is thrown, the text returned equals no expected message, so the comparison fails
// and shows why.
std::string Message(auto AAction) {
  try {
    AAction();
  } catch (const Exception& e) {
    return e.Message();
  }
  return "pas d'exception";
}

TEST(EntierRsa, WordOperations) {
  uint32_t retenue = 1;
  EXPECT_EQ(AdditionnerMots(0xFFFFFFFF, 0, retenue), 0u);
  EXPECT_EQ(retenue, 1u);
  uint32_t emprunt = 0;
  EXPECT_EQ(SoustraireMots(0, 1, emprunt), 0xFFFFFFFFu);
  EXPECT_EQ(emprunt, 1u);
  // 0x10000 × 0x10000 + 5 = 2^32 + 5: the low word 5 is returned and the high word 1 becomes the
  // carry.
  retenue = 5;
  EXPECT_EQ(MultiplierAjouterMot(0x10000, 0x10000, retenue), 5u);
  EXPECT_EQ(retenue, 1u);
  uint32_t nombre[3] = {7, 9, 0};
  EXPECT_EQ(LongueurSignificative(nombre, 3), 2u);
  // The array is reversed as one run of bytes, so the words change places as well.
  uint32_t octets[2] = {0x04030201, 0x08070605};
  InverserOctets(octets, 2);
  EXPECT_EQ(octets[0], 0x05060708u);
  EXPECT_EQ(octets[1], 0x01020304u);
}

TEST(EntierRsa, SmallPowers) {
  for (size_t mots : {1u, 3u}) {
    std::vector<uint32_t> resultat(mots);
    // 5³ = 125 = 9 × 13 + 8, hence 8. The 3-word width checks that leading zero words change
    // nothing.
    PuissanceModulaire(Petit(5, mots).data(), Petit(3, mots).data(), Petit(13, mots).data(), mots,
                       resultat.data());
    EXPECT_EQ(resultat, Petit(8, mots));
    PuissanceModulaire(Petit(5, mots).data(), Petit(0, mots).data(), Petit(13, mots).data(), mots,
                       resultat.data());
    EXPECT_EQ(resultat, Petit(1, mots));
  }
  std::vector<uint32_t> resultat(2);
  EXPECT_THROW(PuissanceModulaire(Petit(5, 2).data(), Petit(3, 2).data(), Petit(0, 2).data(), 2,
                                  resultat.data()),
               Exception);
}

TEST(EntierRsa, PowerOf1024Bits) {
  std::vector<uint32_t> resultat(KMots);
  // The temporary vectors live until the end of this statement; pointers to their data kept any
  // longer would dangle.
  PuissanceModulaire(Nombre(KBase).data(), Nombre(KExposant).data(), Nombre(KModule).data(), KMots,
                     resultat.data());
  EXPECT_EQ(resultat, Nombre(KPuissance));
}

class ChiffrementRsaTest : public ::testing::Test {
 protected:
  std::vector<uint32_t> FModule = Nombre(KModule);
  std::vector<uint32_t> FPublic = Petit(65537, KMots);
  std::vector<uint32_t> FPrive = Nombre(KExposantPrive);

  // The block that deciphers to AClair (k bytes, big-endian).
  std::vector<uint8_t> BlocDe(std::vector<uint8_t> AClair) {
    std::vector<uint32_t> nombre(KMots), chiffre(KMots);
    // Reversed bytes copied over words give the right number on a little-endian machine. AClair
    // must hold 128 bytes, as the copy reads that many, and its leading 0 keeps the number below
    // the modulus, without which it would not decipher to itself.
    std::reverse(AClair.begin(), AClair.end());
    std::memcpy(nombre.data(), AClair.data(), 4 * KMots);
    PuissanceModulaire(nombre.data(), FPublic.data(), FModule.data(), KMots, chiffre.data());
    InverserOctets(chiffre.data(), KMots);
    std::vector<uint8_t> bloc(4 * KMots);
    std::memcpy(bloc.data(), chiffre.data(), bloc.size());
    return bloc;
  }
};

TEST_F(ChiffrementRsaTest, RoundTripsUpToElevenBytesShort) {
  // 117 = 128 − 11: the padding takes 0, 2, at least eight filler bytes and a closing 0.
  for (size_t longueur : {0u, 1u, 64u, 117u}) {
    std::vector<uint8_t> message(longueur);
    // At i = 73 the value is 512, stored as 0: the longest message thus holds a zero byte that
    // must not be taken for the end of the padding.
    for (size_t i = 0; i < longueur; ++i) message[i] = static_cast<uint8_t>(i * 7 + 1);
    std::vector<uint8_t> bloc = ChiffrerRsa(message, FPublic.data(), KMots, FModule.data());
    ASSERT_EQ(bloc.size(), 128u);
    EXPECT_EQ(DechiffrerRsa(bloc, FPrive.data(), FModule.data(), KMots), message) << longueur;
  }
  EXPECT_EQ(Message([&] {
              ChiffrerRsa(std::vector<uint8_t>(118), FPublic.data(), KMots, FModule.data());
            }),
            "Donnée à chiffrer trop grande");
  EXPECT_EQ(Message([&] {
              ChiffrerRsa(std::vector<uint8_t>(200), FPublic.data(), KMots, FModule.data());
            }),
            "Donnée à chiffrer trop grande");
}

TEST_F(ChiffrementRsaTest, RefusesBadPadding) {
  auto clair = [](std::initializer_list<uint8_t> ADebut, uint8_t ARemplissage) {
    std::vector<uint8_t> octets(128, ARemplissage);
    std::copy(ADebut.begin(), ADebut.end(), octets.begin());
    return octets;
  };
  struct Cas {
    const char* Nom;
    std::vector<uint8_t> Clair;
    bool Accepte;
    size_t Longueur;
  };
  // The filler between the 2 and the next 0 needs at least eight nonzero bytes. In the last row
  // that 0 is at index 10, so the message is bytes 11 to 127, 117 in all; with seven fillers the
  // block is refused.
  const Cas cas[] = {
      {"type 1", clair({0, 1, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0}, 0x55), false, 0},
      {"aucun zéro", clair({0, 2}, 0x55), false, 0},
      {"zéro tout de suite", clair({0, 2, 0}, 0x55), false, 0},
      {"sept octets", clair({0, 2, 1, 1, 1, 1, 1, 1, 1, 0}, 0x55), false, 0},
      {"huit octets", clair({0, 2, 1, 1, 1, 1, 1, 1, 1, 1, 0}, 0x55), true, 117},
  };
  for (const Cas& c : cas) {
    std::vector<uint8_t> message;
    EXPECT_EQ(EssayerDechiffrerRsa(BlocDe(c.Clair), FPrive.data(), FModule.data(), message, KMots),
              c.Accepte)
        << c.Nom;
    EXPECT_EQ(message.size(), c.Longueur) << c.Nom;
  }
  EXPECT_EQ(Message([&] {
              DechiffrerRsa(BlocDe(clair({0, 1}, 0x55)), FPrive.data(), FModule.data(), KMots);
            }),
            "Erreur de déchiffrement.");
  // A block one byte short is refused by the return value, with no exception.
  std::vector<uint8_t> message;
  EXPECT_FALSE(EssayerDechiffrerRsa(std::vector<uint8_t>(127), FPrive.data(), FModule.data(),
                                    message, KMots));
}

TEST(ChiffrementRsa, BlockFraming) {
  // One word is 4 bytes: a shorter block gets zeros in front, which keep its big-endian value, and
  // a longer one is refused rather than cut.
  EXPECT_EQ(CadrerBlocRsa({1, 2}, 1), (std::vector<uint8_t>{0, 0, 1, 2}));
  EXPECT_EQ(CadrerBlocRsa({1, 2, 3, 4}, 1), (std::vector<uint8_t>{1, 2, 3, 4}));
  EXPECT_EQ(Message([] { CadrerBlocRsa({1, 2, 3, 4, 5}, 1); }), "Donnée à déchiffrer trop grande.");
}

}  // namespace
}  // namespace calvane
