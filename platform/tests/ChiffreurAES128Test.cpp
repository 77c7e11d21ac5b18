/*
 * Checks an AES-128 cipher against fixed byte vectors and by round trips, in CBC and ECB modes.
 * Two paths run through the tests: Chiffrer and Dechiffrer add and strip padding, so the output is
 * longer than the input, while ChiffrerPaddingMaison and DechiffrerPaddingMaison work on whole
 * blocks and keep the size. Key, mode and vector belong to the cipher object and must match on
 * both sides of a round trip, since the output carries no vector. The last test interleaves
 * several objects to show that their calls do not disturb one another.
 */
#include <gtest/gtest.h>

#include "platform/crypto/ChiffreurAES128.h"

namespace calvane {
namespace {

TEST(ChiffreurAES128, EnciphersTheKnownCbcBlockThenOnePaddingBlock) {
  const TChiffreurAES128::TypeCle cle = {0x2b, 0x7e, 0x15, 0x16, 0x28, 0xae, 0xd2, 0xa6,
                                         0xab, 0xf7, 0x15, 0x88, 0x09, 0xcf, 0x4f, 0x3c};
  TChiffreurAES128 chiffreur(cle);
  chiffreur.SetVecteurInitialisation({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
  const std::vector<uint8_t> clair = {0x6b, 0xc1, 0xbe, 0xe2, 0x2e, 0x40, 0x9f, 0x96,
                                      0xe9, 0x3d, 0x7e, 0x11, 0x73, 0x93, 0x17, 0x2a};
  const std::vector<uint8_t> chiffre = chiffreur.Chiffrer(clair);
  ASSERT_EQ(chiffre.size(), 32u);
  // Only the data block is compared: in CBC a block depends on itself and those before it, so the
  // padding block that follows cannot change it.
  const std::vector<uint8_t> premier(chiffre.begin(), chiffre.begin() + 16);
  EXPECT_EQ(premier, (std::vector<uint8_t>{0x76, 0x49, 0xab, 0xac, 0x81, 0x19, 0xb2, 0x46, 0xce,
                                           0xe9, 0x8e, 0x9b, 0x12, 0xe9, 0x19, 0x7d}));
  EXPECT_EQ(chiffreur.Dechiffrer(chiffre), clair);
}

// Padding adds 1 to 16 bytes, so empty input still yields a full block, which deciphers back to
// nothing.
TEST(ChiffreurAES128, RoundTripsEmptyDataAsOnePaddingBlock) {
  TChiffreurAES128 chiffreur;
  const std::vector<uint8_t> chiffre = chiffreur.Chiffrer({});
  EXPECT_EQ(chiffre.size(), 16u);
  EXPECT_TRUE(chiffreur.Dechiffrer(chiffre).empty());
}

TEST(ChiffreurAES128, RefusesTruncatedData) {
  TChiffreurAES128 a, b;
  const std::vector<uint8_t> chiffre = a.Chiffrer({1, 2, 3});
  // A wrong key almost always leaves a wrong padding; a truncated input always does.
  EXPECT_THROW(b.Dechiffrer(std::vector<uint8_t>(chiffre.begin(), chiffre.begin() + 15)),
               ErreurCrypto);
}

TEST(ChiffreurAES128, EnciphersTheKnownEcbBlock) {
  const TChiffreurAES128::TypeCle cle = {0x2b, 0x7e, 0x15, 0x16, 0x28, 0xae, 0xd2, 0xa6,
                                         0xab, 0xf7, 0x15, 0x88, 0x09, 0xcf, 0x4f, 0x3c};
  TChiffreurAES128 chiffreur(cle, TypeModeAES::ECB);
  EXPECT_EQ(chiffreur.GetMode(), TypeModeAES::ECB);
  const std::vector<uint8_t> clair = {0x6b, 0xc1, 0xbe, 0xe2, 0x2e, 0x40, 0x9f, 0x96,
                                      0xe9, 0x3d, 0x7e, 0x11, 0x73, 0x93, 0x17, 0x2a};
  EXPECT_EQ(chiffreur.ChiffrerPaddingMaison(clair),
            (std::vector<uint8_t>{0x3a, 0xd7, 0x7b, 0xb4, 0x0d, 0x7a, 0x36, 0x60, 0xa8, 0x9e, 0xca,
                                  0xf3, 0x24, 0x66, 0xef, 0x97}));
}

TEST(ChiffreurAES128, PaddedSizes) {
  // Ordinary padding adds at least one byte, (n / 16 + 1) * 16, so 16 becomes 32; the other size
  // only rounds up, so 16 stays 16 and 0 stays 0. They agree at 15 (16) and at 17 (32).
  const struct {
    size_t FTaille, FAvecPadding, FMaison;
  } cas[] = {{0, 16, 0}, {1, 16, 16}, {15, 16, 16}, {16, 32, 16}, {17, 32, 32}, {31, 32, 32}};
  for (const auto& c : cas) {
    EXPECT_EQ(TChiffreurAES128::TailleAvecPadding(c.FTaille), c.FAvecPadding) << c.FTaille;
    EXPECT_EQ(TChiffreurAES128::TailleAvecPaddingMaison(c.FTaille), c.FMaison) << c.FTaille;
  }
}

TEST(ChiffreurAES128, WithoutPaddingKeepsWholeBlocksAndRefusesOthers) {
  TChiffreurAES128 chiffreur;
  chiffreur.SetVecteurInitialisation(TChiffreurAES128::GenererVecteurInitialisation());
  const std::vector<uint8_t> clair(32, 0x41);
  const std::vector<uint8_t> chiffre = chiffreur.ChiffrerPaddingMaison(clair);
  EXPECT_EQ(chiffre.size(), 32u);
  EXPECT_NE(chiffre, clair);
  // The same object deciphers because it still holds the random vector set above; another vector
  // would garble the first block.
  EXPECT_EQ(chiffreur.DechiffrerPaddingMaison(chiffre), clair);
  // 20 is not a multiple of 16: the call throws instead of padding, so callers must bring the data
  // to a block boundary first.
  EXPECT_THROW(chiffreur.ChiffrerPaddingMaison(std::vector<uint8_t>(20)), ErreurCrypto);
}

// The thread's contexts are used again from call to call: whatever came before (other keys,
// the other mode, a refused padding, a call without padding), the known vectors come out.
TEST(ChiffreurAES128, CallsGiveTheKnownBytesWhateverCameBefore) {
  const TChiffreurAES128::TypeCle cle = {0x2b, 0x7e, 0x15, 0x16, 0x28, 0xae, 0xd2, 0xa6,
                                         0xab, 0xf7, 0x15, 0x88, 0x09, 0xcf, 0x4f, 0x3c};
  const std::vector<uint8_t> clair = {0x6b, 0xc1, 0xbe, 0xe2, 0x2e, 0x40, 0x9f, 0x96,
                                      0xe9, 0x3d, 0x7e, 0x11, 0x73, 0x93, 0x17, 0x2a};
  const std::vector<uint8_t> cbc = {0x76, 0x49, 0xab, 0xac, 0x81, 0x19, 0xb2, 0x46,
                                    0xce, 0xe9, 0x8e, 0x9b, 0x12, 0xe9, 0x19, 0x7d};
  const std::vector<uint8_t> ecb = {0x3a, 0xd7, 0x7b, 0xb4, 0x0d, 0x7a, 0x36, 0x60,
                                    0xa8, 0x9e, 0xca, 0xf3, 0x24, 0x66, 0xef, 0x97};
  TChiffreurAES128 chiffreurCbc(cle);
  chiffreurCbc.SetVecteurInitialisation({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
  TChiffreurAES128 chiffreurEcb(cle, TypeModeAES::ECB);
  // The same key from a zero vector: its first CBC block is the ECB block.
  TChiffreurAES128 chiffreurCbcZero(cle);
  TChiffreurAES128 autre;
  const std::vector<uint8_t> chiffre = chiffreurCbc.Chiffrer(clair);
  for (int tour = 0; tour < 3; ++tour) {
    autre.Chiffrer(std::vector<uint8_t>(40, 7));
    EXPECT_THROW(autre.Dechiffrer(std::vector<uint8_t>(chiffre.begin(), chiffre.begin() + 15)),
                 ErreurCrypto);
    // With no padding to check, a whole block deciphers to some bytes under any key; the result is
    // dropped, as only the call's effect on the contexts matters.
    autre.DechiffrerPaddingMaison(std::vector<uint8_t>(16, 1));
    const std::vector<uint8_t> lu = chiffreurCbc.ChiffrerPaddingMaison(clair);
    EXPECT_EQ(lu, cbc) << tour;
    // Same key, other vector, between two identical CBC calls: a context that kept the previous
    // vector or chaining would fail here or on the next line.
    EXPECT_EQ(chiffreurCbcZero.ChiffrerPaddingMaison(clair), ecb) << tour;
    EXPECT_EQ(chiffreurCbc.ChiffrerPaddingMaison(clair), cbc) << tour;
    EXPECT_EQ(chiffreurEcb.ChiffrerPaddingMaison(clair), ecb) << tour;
    EXPECT_EQ(chiffreurCbc.Chiffrer(clair), chiffre) << tour;
    EXPECT_EQ(chiffreurCbc.Dechiffrer(chiffre), clair) << tour;
    EXPECT_EQ(chiffreurEcb.DechiffrerPaddingMaison(ecb), clair) << tour;
  }
}

}  // namespace
}  // namespace calvane
