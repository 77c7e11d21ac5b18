#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "http/tests/fuzz/EntreesFuzzHttp.h"

namespace calvane::fuzz {
namespace {

// Lexically: the tests' data folder need not exist.
const std::filesystem::path KCorpus =
    (std::filesystem::path(CALVANE_TEST_DATA) / ".." / ".." / ".." / "fuzz" / "corpus")
        .lexically_normal();

std::vector<uint8_t> LireFichier(const std::filesystem::path& AChemin) {
  std::ifstream fichier(AChemin, std::ios::binary);
  return {std::istreambuf_iterator<char>(fichier), std::istreambuf_iterator<char>()};
}

class CorpusFuzzHttp : public ::testing::TestWithParam<TEntreeFuzz> {};

// Every committed input of a reader is read again: each one was a fault once, or is a case
// that the reader must keep answering with a refusal at most.
TEST_P(CorpusFuzzHttp, EveryInputIsReadOrRefused) {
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

INSTANTIATE_TEST_SUITE_P(Lecteurs, CorpusFuzzHttp,
                         ::testing::ValuesIn(EntreesFuzzHttp().begin(), EntreesFuzzHttp().end()),
                         [](const ::testing::TestParamInfo<TEntreeFuzz>& AInfo) {
                           return std::string(AInfo.param.Nom);
                         });

TEST(CorpusFuzzHttpDossiers, EveryHttpCorpusFolderHasItsEntry) {
  for (const auto& dossier : std::filesystem::directory_iterator(KCorpus)) {
    const std::string nom = dossier.path().filename().string();
    if (nom.starts_with("http_")) {
      EXPECT_NE(EntreeFuzzHttp(nom), nullptr) << nom;
    }
  }
}

}  // namespace
}  // namespace calvane::fuzz
