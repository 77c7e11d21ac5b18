#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/crypto/ChiffreurAES128.h"
#include "platform/crypto/ChiffreurLignesAES128.h"

namespace calvane {
namespace {

const TChiffreurAES128::TypeCle kCleLignes = {0x2b, 0x7e, 0x15, 0x16, 0x28, 0xae, 0xd2, 0xa6,
                                              0xab, 0xf7, 0x15, 0x88, 0x09, 0xcf, 0x4f, 0x3c};
const TChiffreurAES128::TypeCle kVecteurLignes = {0, 1, 2,  3,  4,  5,  6,  7,
                                                  8, 9, 10, 11, 12, 13, 14, 15};

std::vector<uint8_t> MessageLignes(size_t ATaille, uint8_t AGraine) {
  std::vector<uint8_t> octets(ATaille);
  for (size_t i = 0; i < ATaille; ++i) octets[i] = static_cast<uint8_t>(AGraine + i * 7);
  return octets;
}

// Messages of every size class one after the other, each twice: each must
// be the one-shot cipher's result, so nothing of a message carries over to
// the next one (neither the chaining nor a pending partial block).
TEST(ChiffreurLignesAES128, EachMessageIsTheOneShotCipherFromTheVector) {
  TChiffreurAES128 reference(kCleLignes);
  reference.SetVecteurInitialisation(kVecteurLignes);
  TChiffreurLignesAES128 lignes(kCleLignes, kVecteurLignes);
  std::vector<uint8_t> chiffre, clair;
  for (const size_t taille : {0, 1, 15, 16, 17, 31, 32, 100, 1000}) {
    for (const uint8_t graine : {uint8_t{3}, uint8_t{3}, uint8_t{200}}) {
      const std::vector<uint8_t> message = MessageLignes(taille, graine);
      lignes.Chiffrer(message.data(), message.size(), chiffre);
      EXPECT_EQ(chiffre, reference.Chiffrer(message)) << taille;
      lignes.Dechiffrer(chiffre.data(), chiffre.size(), clair);
      EXPECT_EQ(clair, message) << taille;
    }
  }
}

// A message that does not decipher (cut short, or cut inside a block)
// raises, and leaves the next message unharmed.
TEST(ChiffreurLignesAES128, AFailedMessageRaisesAndTheNextOneDeciphers) {
  TChiffreurLignesAES128 lignes(kCleLignes, kVecteurLignes);
  const std::vector<uint8_t> message = MessageLignes(40, 9);
  std::vector<uint8_t> chiffre, clair;
  lignes.Chiffrer(message.data(), message.size(), chiffre);
  ASSERT_EQ(chiffre.size(), 48u);
  EXPECT_THROW(lignes.Dechiffrer(chiffre.data(), 47, clair), ErreurCrypto);
  EXPECT_THROW(lignes.Dechiffrer(chiffre.data(), 40, clair), ErreurCrypto);
  lignes.Dechiffrer(chiffre.data(), chiffre.size(), clair);
  EXPECT_EQ(clair, message);
}

}  // namespace
}  // namespace calvane
