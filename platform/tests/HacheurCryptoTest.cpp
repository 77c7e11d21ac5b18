/*
 * Compares MD5, SHA-1 and SHA-256 digests with known values, obtained in two ways. A
 * THacheurCrypto takes data through Ajouter, in one or more pieces, and Empreinte then closes it:
 * any later call tried here raises. HacherEnUneFois does the whole work in one call and writes
 * into a buffer that the caller has sized with TailleEmpreinte.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/crypto/HacheurCrypto.h"

namespace calvane {
namespace {

std::string EnHexa(const std::vector<uint8_t>& AOctets) {
  static const char* kChiffres = "0123456789abcdef";
  std::string s;
  for (uint8_t o : AOctets) {
    // High half first: the byte 0xd4 gives "d4". The digits are lower case, as in the expected
    // digests.
    s += kChiffres[o >> 4];
    s += kChiffres[o & 15];
  }
  return s;
}

struct CasEmpreinte {
  TypeAlgorithmeHachage algorithme;
  std::string texte;
  std::string attendu;
};

TEST(HacheurCrypto, GivesKnownDigests) {
  const CasEmpreinte cas[] = {
      {TypeAlgorithmeHachage::MD5, "", "d41d8cd98f00b204e9800998ecf8427e"},
      {TypeAlgorithmeHachage::MD5, "abc", "900150983cd24fb0d6963f7d28e17f72"},
      {TypeAlgorithmeHachage::SHA1, "abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
      {TypeAlgorithmeHachage::SHA256, "abc",
       "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
  };
  for (const auto& c : cas) {
    THacheurCrypto h(c.algorithme);
    h.Ajouter(c.texte.data(), c.texte.size());
    std::vector<uint8_t> empreinte = h.Empreinte();
    EXPECT_EQ(empreinte.size(), TailleEmpreinte(c.algorithme));
    EXPECT_EQ(EnHexa(empreinte), c.attendu) << c.texte;
  }
}

// One thread's kept contexts, used in turn for each algorithm, each time from the start.
TEST(HacheurCrypto, OneShotDigestsInTurnGiveTheKnownDigests) {
  const CasEmpreinte cas[] = {
      {TypeAlgorithmeHachage::MD5, "abc", "900150983cd24fb0d6963f7d28e17f72"},
      {TypeAlgorithmeHachage::SHA256, "abc",
       "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {TypeAlgorithmeHachage::MD5, "", "d41d8cd98f00b204e9800998ecf8427e"},
      {TypeAlgorithmeHachage::SHA1, "abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
      {TypeAlgorithmeHachage::MD5, "abc", "900150983cd24fb0d6963f7d28e17f72"},
      {TypeAlgorithmeHachage::SHA1, "", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
  };
  // The second round starts again with MD5 just after SHA-1, and within a round MD5 comes back
  // with another text. State left over from an earlier digest would show as a wrong value.
  for (int tour = 0; tour < 2; ++tour)
    for (const auto& c : cas) {
      // The call receives only a pointer, so the buffer must already have the algorithm's full
      // digest size.
      std::vector<uint8_t> empreinte(TailleEmpreinte(c.algorithme));
      HacherEnUneFois(c.algorithme, c.texte.data(), c.texte.size(), empreinte.data());
      EXPECT_EQ(EnHexa(empreinte), c.attendu) << c.texte;
    }
}

TEST(HacheurCrypto, DataAddedInPiecesGivesTheSameDigest) {
  THacheurCrypto h(TypeAlgorithmeHachage::MD5);
  h.Ajouter("a", 1);
  // An empty piece in the middle must change nothing: the digest is still that of "abc".
  h.Ajouter("", 0);
  h.Ajouter("bc", 2);
  EXPECT_EQ(EnHexa(h.Empreinte()), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(HacheurCrypto, RefusesUseAfterTheDigest) {
  THacheurCrypto h(TypeAlgorithmeHachage::SHA256);
  // The value is dropped on purpose; the call is there to close the object, even though no data
  // was added.
  h.Empreinte();
  EXPECT_THROW(h.Ajouter("a", 1), ErreurCrypto);
  EXPECT_THROW(h.Empreinte(), ErreurCrypto);
  EXPECT_THROW(h.Empreinte(), Exception);  // the root of every error, the platform's too
}

}  // namespace
}  // namespace calvane
