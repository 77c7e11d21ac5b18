#include <gtest/gtest.h>
#include <openssl/sha.h>

#include <cstdint>
#include <random>
#include <vector>

#include "platform/pdf/Sha256Entrelace.h"

namespace calvane {
namespace {

// Digests messages of the sizes given together, and checks each against the library's digest
// and that nothing is written past it.
void VerifierTailles(const std::vector<size_t>& ATailles, std::mt19937& AGenerateur) {
  std::vector<std::vector<uint8_t>> messages, condenses;
  std::vector<TypeMessageSha256> aHacher;
  for (size_t taille : ATailles) {
    std::vector<uint8_t>& message = messages.emplace_back(taille);
    for (uint8_t& octet : message) octet = static_cast<uint8_t>(AGenerateur());
    condenses.emplace_back(SHA256_DIGEST_LENGTH + 1, 0xA5);
  }
  for (size_t m = 0; m < messages.size(); ++m)
    aHacher.push_back({messages[m].data(), messages[m].size(), condenses[m].data()});
  HacherSha256Entrelace(aHacher.data(), aHacher.size());
  for (size_t m = 0; m < messages.size(); ++m) {
    std::vector<uint8_t> attendu(SHA256_DIGEST_LENGTH + 1, 0xA5);
    SHA256(messages[m].data(), messages[m].size(), attendu.data());
    EXPECT_EQ(condenses[m], attendu)
        << ATailles.size() << " messages, le " << m << "e de " << ATailles[m] << " octets";
  }
}

TEST(Sha256Entrelace, ChaqueMessageALeCondenseDeLaBibliotheque) {
  if (!Sha256EntrelaceDisponible()) GTEST_SKIP() << "processeur sans instructions SHA";
  std::mt19937 generateur(256);
  // The padding's edges (the length fits after 55 bytes of a block, not after 56), messages
  // that end before the others of their group, more messages than are interleaved at once, and
  // the sizes of the password rounds.
  const std::vector<std::vector<size_t>> cas{
      {0},
      {0, 1, 55},
      {56, 57, 63},
      {64, 65, 119, 120, 128},
      {64 * 40, 3, 64 * 72},
      {64 * 120, 64 * 56, 64 * 57, 0, 1000},
  };
  for (const std::vector<size_t>& tailles : cas) VerifierTailles(tailles, generateur);
  for (int essai = 0; essai < 60; ++essai) {
    std::vector<size_t> tailles(1 + generateur() % 7);
    for (size_t& taille : tailles) taille = generateur() % 4500;
    VerifierTailles(tailles, generateur);
  }
}

}  // namespace
}  // namespace calvane
