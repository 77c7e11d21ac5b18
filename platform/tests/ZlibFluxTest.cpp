/*
 * Checks zlib compression both ways: a text comes back intact under the expected header, and
 * streams that are altered, foreign or too large for the given bound throw.
 */
#include <gtest/gtest.h>

#include "platform/compression/ZlibFlux.h"

namespace calvane {
namespace {

TEST(ZlibFlux, RoundTripsWithTheDefaultLevelHeader) {
  const std::string texte(5000, 'a');
  const auto octets = reinterpret_cast<const uint8_t*>(texte.data());
  const std::vector<uint8_t> flux = CompresserZlib(octets, texte.size());
  ASSERT_GE(flux.size(), 2u);
  // 0x78 stands for deflate with a 32 KiB window and 0x9c for the default level; together 0x789c
  // is 30876, or 31 × 996, the multiple of 31 that the format requires.
  EXPECT_EQ(flux[0], 0x78);
  EXPECT_EQ(flux[1], 0x9c);
  const std::vector<uint8_t> retour = DecompresserZlib(flux.data(), flux.size(), texte.size());
  EXPECT_EQ(std::string(retour.begin(), retour.end()), texte);
}

TEST(ZlibFlux, RefusesHostileStreams) {
  const std::string texte(5000, 'a');
  const std::vector<uint8_t> flux =
      CompresserZlib(reinterpret_cast<const uint8_t*>(texte.data()), texte.size());
  // One byte more than the bound allows.
  EXPECT_THROW(DecompresserZlib(flux.data(), flux.size(), texte.size() - 1), ErreurZlib);
  // Truncated.
  EXPECT_THROW(DecompresserZlib(flux.data(), flux.size() - 3, texte.size()), ErreurZlib);
  // Trailing bytes.
  std::vector<uint8_t> suivi = flux;
  suivi.push_back(0);
  EXPECT_THROW(DecompresserZlib(suivi.data(), suivi.size(), texte.size()), ErreurZlib);
  // Not zlib at all, and empty.
  const uint8_t bruit[] = {1, 2, 3, 4};
  // The first byte's low four bits give method 1, where deflate is 8.
  EXPECT_THROW(DecompresserZlib(bruit, sizeof(bruit), 100), ErreurZlib);
  EXPECT_THROW(DecompresserZlib(bruit, 0, 100), ErreurZlib);
}

}  // namespace
}  // namespace calvane
