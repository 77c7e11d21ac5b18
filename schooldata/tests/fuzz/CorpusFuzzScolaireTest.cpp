#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "schooldata/tests/fuzz/EntreesFuzzScolaires.h"

namespace calvane::fuzz::scolaire {
namespace {

const std::filesystem::path KCorpus =
    std::filesystem::path(CALVANE_TEST_DATA) / ".." / ".." / ".." / "fuzz" / "corpus-schooldata";

std::vector<uint8_t> LireFichier(const std::filesystem::path& AChemin) {
  std::ifstream fichier(AChemin, std::ios::binary);
  return {std::istreambuf_iterator<char>(fichier), std::istreambuf_iterator<char>()};
}

class CorpusFuzzScolaire : public ::testing::TestWithParam<TEntreeFuzz> {};

// Every committed input of a decoder is decoded again: each one was a fault
// once, or is a case that the decoder must keep answering with a refusal at most.
TEST_P(CorpusFuzzScolaire, EveryInputDecodesOrIsRefused) {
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

INSTANTIATE_TEST_SUITE_P(Decodeurs, CorpusFuzzScolaire,
                         ::testing::ValuesIn(EntreesFuzz().begin(), EntreesFuzz().end()),
                         [](const ::testing::TestParamInfo<TEntreeFuzz>& AInfo) {
                           return std::string(AInfo.param.Nom);
                         });

TEST(CorpusFuzzScolaireDossiers, EveryCorpusFolderHasItsEntry) {
  for (const auto& dossier : std::filesystem::directory_iterator(KCorpus))
    EXPECT_NE(EntreeFuzz(dossier.path().filename().string()), nullptr) << dossier.path();
}

}  // namespace
}  // namespace calvane::fuzz::scolaire
