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
  const std::vector<uint8_t> premier(chiffre.begin(), chiffre.begin() + 16);
  EXPECT_EQ(premier, (std::vector<uint8_t>{0x76, 0x49, 0xab, 0xac, 0x81, 0x19, 0xb2, 0x46, 0xce,
                                           0xe9, 0x8e, 0x9b, 0x12, 0xe9, 0x19, 0x7d}));
  EXPECT_EQ(chiffreur.Dechiffrer(chiffre), clair);
}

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

}  // namespace
}  // namespace calvane
