#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/tests/fuzz/EntreesFuzz.h"

namespace calvane::fuzz {
namespace {

const std::filesystem::path KCorpus =
    std::filesystem::path(CALVANE_TEST_DATA) / ".." / ".." / ".." / "fuzz" / "corpus";

std::vector<uint8_t> LireFichier(const std::filesystem::path& AChemin) {
  std::ifstream fichier(AChemin, std::ios::binary);
  return {std::istreambuf_iterator<char>(fichier), std::istreambuf_iterator<char>()};
}

class CorpusFuzz : public ::testing::TestWithParam<TEntreeFuzz> {};

// Every committed input of a decoder is decoded again: each one was a fault
// once, or is a case that the decoder must keep answering with a refusal at most.
TEST_P(CorpusFuzz, EveryInputDecodesOrIsRefused) {
  const TEntreeFuzz& entree = GetParam();
  const std::filesystem::path dossier = KCorpus / std::string(entree.Nom);
  ASSERT_TRUE(std::filesystem::is_directory(dossier)) << dossier;
  int32_t nombre = 0;
  for (const auto& fichier : std::filesystem::directory_iterator(dossier)) {
    if (!fichier.is_regular_file()) continue;
    SCOPED_TRACE(fichier.path().filename().string());
    const std::vector<uint8_t> octets = LireFichier(fichier.path());
    entree.Executer(octets);
    ++nombre;
  }
  EXPECT_GT(nombre, 0) << "empty corpus " << dossier;
}

INSTANTIATE_TEST_SUITE_P(Decodeurs, CorpusFuzz,
                         ::testing::ValuesIn(EntreesFuzz().begin(), EntreesFuzz().end()),
                         [](const ::testing::TestParamInfo<TEntreeFuzz>& AInfo) {
                           return std::string(AInfo.param.Nom);
                         });

// Folders named after a higher layer ("shared_...", "transport_"...) hold the corpus of
// that layer's entries, which its own tests check.
TEST(CorpusFuzzDossiers, EveryCorpusFolderHasItsEntry) {
  constexpr std::string_view KCouchesSuperieures[] = {"shared_", "transport_", "http_",
                                                      "schooldata_"};
  for (const auto& dossier : std::filesystem::directory_iterator(KCorpus)) {
    const std::string nom = dossier.path().filename().string();
    if (std::ranges::any_of(KCouchesSuperieures,
                            [&](std::string_view APrefixe) { return nom.starts_with(APrefixe); }))
      continue;
    EXPECT_NE(EntreeFuzz(nom), nullptr) << dossier.path();
  }
}

}  // namespace
}  // namespace calvane::fuzz
