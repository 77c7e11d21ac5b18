#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "shared/tests/fuzz/EntreesFuzzPartage.h"

namespace calvane::fuzz {
namespace {

const std::filesystem::path KCorpus =
    std::filesystem::path(CALVANE_TEST_DATA) / ".." / ".." / ".." / "fuzz" / "corpus";

std::vector<uint8_t> LireFichier(const std::filesystem::path& AChemin) {
  std::ifstream fichier(AChemin, std::ios::binary);
  return {std::istreambuf_iterator<char>(fichier), std::istreambuf_iterator<char>()};
}

class CorpusFuzzPartage : public ::testing::TestWithParam<TEntreeFuzz> {};

// Every committed input of a decoder is decoded again: each one was a fault once, or is a case
// that the decoder must keep answering with a refusal at most.
TEST_P(CorpusFuzzPartage, EveryInputDecodesOrIsRefused) {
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

INSTANTIATE_TEST_SUITE_P(Decodeurs, CorpusFuzzPartage,
                         ::testing::ValuesIn(EntreesFuzzPartage().begin(),
                                             EntreesFuzzPartage().end()),
                         [](const ::testing::TestParamInfo<TEntreeFuzz>& AInfo) {
                           return std::string(AInfo.param.Nom);
                         });

TEST(CorpusFuzzPartageDossiers, EveryCorpusFolderOfTheLayerHasItsEntry) {
  for (const auto& dossier : std::filesystem::directory_iterator(KCorpus)) {
    const std::string nom = dossier.path().filename().string();
    if (nom.starts_with(KPrefixePartage)) {
      EXPECT_NE(EntreeFuzzPartage(nom), nullptr) << dossier.path();
    }
  }
  for (const TEntreeFuzz& entree : EntreesFuzzPartage())
    EXPECT_TRUE(entree.Nom.starts_with(KPrefixePartage)) << entree.Nom;
}

}  // namespace
}  // namespace calvane::fuzz
