/*
 * Pins an RC4 cipher to known bytes for a raw key and a text key, and checks that default-built
 * ciphers get different keys.
 */
#include <gtest/gtest.h>

#include "platform/crypto/ChiffreurRC4.h"

namespace calvane {
namespace {

using Octets = std::vector<uint8_t>;

TEST(ChiffreurRC4, KeyStreamOfTheReferenceKey) {
  TChiffreurRC4::TypeCle cle;
  for (uint8_t i = 0; i < 16; ++i) cle[i] = static_cast<uint8_t>(i + 1);
  // RC4 XORs its key stream with the data, so zero bytes in give the bare stream out.
  EXPECT_EQ(TChiffreurRC4(cle).Chiffrer(Octets(16, 0)),
            (Octets{0x9a, 0xc7, 0xcc, 0x9a, 0x60, 0x9d, 0x1e, 0xf7, 0xb2, 0x93, 0x28, 0x99, 0xcd,
                    0xe4, 0x1b, 0x97}));
}

TEST(ChiffreurRC4, TextKeyIsTheDigestAndEachCallStartsTheStreamAfresh) {
  const TChiffreurRC4 chiffreur("cle");
  const Octets clair = {'C', 'a', 'l', 'v', 'a', 'n', 'e'};
  const Octets attendu = {0x16, 0x56, 0x0c, 0x55, 0x9e, 0x17, 0x19};
  EXPECT_EQ(chiffreur.Chiffrer(clair), attendu);
  // Carried-over state would continue from the eighth stream byte and give other bytes here.
  EXPECT_EQ(chiffreur.Chiffrer(clair), attendu);
  EXPECT_EQ(chiffreur.Dechiffrer(attendu), clair);
  EXPECT_TRUE(chiffreur.Chiffrer({}).empty());
}

TEST(ChiffreurRC4, RandomKeysDiffer) {
  EXPECT_NE(TChiffreurRC4().GetCle(), TChiffreurRC4().GetCle());
}

}  // namespace
}  // namespace calvane
