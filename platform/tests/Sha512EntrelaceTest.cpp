#include <gtest/gtest.h>
#include <openssl/sha.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/pdf/Sha512Entrelace.h"

namespace calvane {
namespace {

std::vector<uint8_t> OctetsAuHasard(size_t ATaille, std::mt19937& AGenerateur) {
  std::vector<uint8_t> octets(ATaille);
  for (uint8_t& octet : octets) octet = static_cast<uint8_t>(AGenerateur());
  return octets;
}

std::vector<uint8_t> CondenseDeLaBibliotheque(const std::vector<uint8_t>& AMessage, bool ASha384) {
  std::vector<uint8_t> condense(ASha384 ? SHA384_DIGEST_LENGTH : SHA512_DIGEST_LENGTH);
  if (ASha384)
    SHA384(AMessage.data(), AMessage.size(), condense.data());
  else
    SHA512(AMessage.data(), AMessage.size(), condense.data());
  return condense;
}

std::string NomJeu(TypeJeuSha512 AJeu) {
  switch (AJeu) {
    case TypeJeuSha512::jsAvx2:
      return "Avx2";
    case TypeJeuSha512::jsAvx512:
      return "Avx512";
    case TypeJeuSha512::jsAvx512Huit:
      return "Avx512Huit";
  }
  return "?";
}

// Hashes the messages side by side and checks each against the library's digest.
void VerifierContreLaBibliotheque(const std::vector<size_t>& ATailles,
                                  const std::vector<bool>& ASha384, TypeJeuSha512 AJeu,
                                  std::mt19937& AGenerateur) {
  std::vector<std::vector<uint8_t>> messages, condenses;
  for (size_t taille : ATailles) {
    messages.push_back(OctetsAuHasard(taille, AGenerateur));
    // One byte more than the digest: nothing is written past it.
    condenses.emplace_back(SHA512_DIGEST_LENGTH + 1, 0xA5);
  }
  std::vector<TypeMessageSha512> aHacher;
  for (size_t m = 0; m < messages.size(); ++m)
    aHacher.push_back(
        {messages[m].data(), messages[m].size(), ASha384[m % ASha384.size()], condenses[m].data()});
  HacherSha512Entrelace(aHacher.data(), aHacher.size(), AJeu);
  for (size_t m = 0; m < messages.size(); ++m) {
    const bool sha384 = aHacher[m].Sha384;
    const std::vector<uint8_t> attendu = CondenseDeLaBibliotheque(messages[m], sha384);
    EXPECT_EQ(std::vector<uint8_t>(condenses[m].begin(), condenses[m].begin() + attendu.size()),
              attendu)
        << ATailles.size() << " messages, le " << m << "e de " << ATailles[m] << " octets"
        << (sha384 ? " en SHA-384" : " en SHA-512") << " par " << NomJeu(AJeu);
    for (size_t octet = attendu.size(); octet < condenses[m].size(); ++octet)
      EXPECT_EQ(condenses[m][octet], 0xA5) << "écrit au-delà du condensé du " << m << "e";
  }
}

// Each instruction set that the processor has gives the library's digests.
class Sha512Entrelace : public testing::TestWithParam<TypeJeuSha512> {};

TEST_P(Sha512Entrelace, ChaqueMessageALeCondenseDeLaBibliotheque) {
  const TypeJeuSha512 jeu = GetParam();
  if (!Sha512EntrelaceDisponible(jeu)) GTEST_SKIP() << "processeur sans ces instructions";
  std::mt19937 generateur(179);
  // The padding's edges (the length fits after 111 bytes of a block, not after 112), messages
  // of unequal block counts side by side, fewer and more messages than lanes (four or eight), and
  // the sizes of the password rounds (64 times the password, a digest and U).
  struct TCas {
    std::vector<size_t> Tailles;
    std::vector<bool> Sha384;
  };
  const std::vector<TCas> cas{
      {{0}, {false}},
      {{0, 1, 111, 112}, {false, true}},
      {{113, 127, 128, 129}, {true, false}},
      {{239, 240, 255, 256}, {false}},
      {{257, 0, 1000, 3}, {true}},
      {{64 * 40, 64 * 56, 64 * 72, 64 * 120}, {false, true, true, false}},
      {{64 * 57, 64 * 89}, {true, false}},
      {{5000, 17, 4999, 8191, 6000, 128, 127}, {false, true, false}},
      {{64 * 90, 64 * 106, 64 * 74, 64 * 122, 64 * 90, 64 * 138, 64 * 58, 64 * 106},
       {true, false, false}},
      {{3000, 3001, 111, 112, 4000, 0, 2048, 2049, 5000, 129, 77}, {false, true}},
  };
  for (const TCas& unCas : cas)
    VerifierContreLaBibliotheque(unCas.Tailles, unCas.Sha384, jeu, generateur);
  // Then many groups of lengths and kinds drawn at random.
  for (int essai = 0; essai < 60; ++essai) {
    const size_t nombre = 1 + generateur() % 11;
    std::vector<size_t> tailles;
    std::vector<bool> sha384;
    for (size_t m = 0; m < nombre; ++m) {
      tailles.push_back(generateur() % 4500);
      sha384.push_back(generateur() % 2 == 0);
    }
    VerifierContreLaBibliotheque(tailles, sha384, jeu, generateur);
  }
}

INSTANTIATE_TEST_SUITE_P(Jeux, Sha512Entrelace,
                         testing::Values(TypeJeuSha512::jsAvx2, TypeJeuSha512::jsAvx512,
                                         TypeJeuSha512::jsAvx512Huit),
                         [](const testing::TestParamInfo<TypeJeuSha512>& AInfo) {
                           return NomJeu(AInfo.param);
                         });

}  // namespace
}  // namespace calvane
