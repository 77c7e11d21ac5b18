#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "transport/tests/fuzz/EntreesFuzzTransport.h"

namespace calvane::fuzz {
namespace {

// The repository's fuzz/corpus, three levels above this folder's test data.
const std::filesystem::path KCorpus =
    std::filesystem::path(CALVANE_TEST_DATA).parent_path().parent_path().parent_path() / "fuzz" /
    "corpus";

std::vector<uint8_t> LireFichier(const std::filesystem::path& AChemin) {
  std::ifstream fichier(AChemin, std::ios::binary);
  return {std::istreambuf_iterator<char>(fichier), std::istreambuf_iterator<char>()};
}

class CorpusFuzzTransport : public ::testing::TestWithParam<TEntreeFuzz> {};

// Every committed input of a reader is decoded again, with a refusal at most.
TEST_P(CorpusFuzzTransport, EveryInputDecodesOrIsRefused) {
  const TEntreeFuzz& entree = GetParam();
  const std::filesystem::path dossier = KCorpus / std::string(entree.Nom);
  ASSERT_TRUE(std::filesystem::is_directory(dossier)) << dossier;
  int32_t nombre = 0;
  for (const auto& fichier : std::filesystem::directory_iterator(dossier)) {
    if (!fichier.is_regular_file()) continue;
    SCOPED_TRACE(fichier.path().filename().string());
    entree.Executer(LireFichier(fichier.path()));
    ++nombre;
  }
  EXPECT_GT(nombre, 0) << "empty corpus " << dossier;
}

INSTANTIATE_TEST_SUITE_P(Decodeurs, CorpusFuzzTransport,
                         ::testing::ValuesIn(EntreesFuzzTransport().begin(),
                                             EntreesFuzzTransport().end()),
                         [](const ::testing::TestParamInfo<TEntreeFuzz>& AInfo) {
                           return std::string(AInfo.param.Nom);
                         });

TEST(CorpusFuzzTransportDossiers, EveryTransportCorpusFolderHasItsEntry) {
  for (const auto& dossier : std::filesystem::directory_iterator(KCorpus)) {
    const std::string nom = dossier.path().filename().string();
    if (nom.starts_with(kPrefixeCorpusTransport)) {
      EXPECT_NE(EntreeFuzzTransport(nom), nullptr) << dossier.path();
    }
  }
}

}  // namespace
}  // namespace calvane::fuzz
