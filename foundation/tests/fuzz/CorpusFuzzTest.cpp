#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

#include "foundation/tests/fuzz/EntreesFuzz.h"
#include "foundation/tests/fuzz/RejeuCorpus.h"

namespace calvane::fuzz {
namespace {

class CorpusFuzz : public ::testing::TestWithParam<TEntreeFuzz> {};

TEST_P(CorpusFuzz, EveryInputDecodesOrIsRefused) {
  RejouerCorpus(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Decodeurs, CorpusFuzz,
                         ::testing::ValuesIn(EntreesFuzz().begin(), EntreesFuzz().end()),
                         NomEntree);

// Folders named after a higher layer ("shared_...", "transport_"...) hold the corpus of
// that layer's entries, which its own tests check.
TEST(CorpusFuzzDossiers, EveryCorpusFolderHasItsEntry) {
  constexpr std::string_view KCouchesSuperieures[] = {
      "shared_", "transport_", "http_", "schooldata_",  "storage_", "services_", "printing_",
      "ui_",     "sessions_",  "web_",  "application_", "admin_",   "tools_"};
  for (const auto& dossier : std::filesystem::directory_iterator(DossierCorpus())) {
    const std::string nom = dossier.path().filename().string();
    if (std::ranges::any_of(KCouchesSuperieures,
                            [&](std::string_view APrefixe) { return nom.starts_with(APrefixe); }))
      continue;
    EXPECT_NE(EntreeFuzz(nom), nullptr) << dossier.path();
  }
}

// The fuzz build makes one target per name listed after CIBLES in
// fuzz/CMakeLists.txt, and the fuzz script runs one per corpus folder: a folder
// left out of the list stops the whole fuzz run.
TEST(CorpusFuzzDossiers, EveryCorpusFolderIsATargetOfTheFuzzBuild) {
  std::ifstream fichier(DossierCorpus().parent_path() / "CMakeLists.txt");
  ASSERT_TRUE(fichier.is_open());
  std::set<std::string> cibles;
  bool dansListe = false;
  std::string ligne;
  while (std::getline(fichier, ligne)) {
    if (const size_t diese = ligne.find('#'); diese != std::string::npos) ligne.resize(diese);
    std::istringstream mots(ligne);
    for (std::string mot; mots >> mot;) {
      if (mot == "CIBLES") {
        dansListe = true;
        continue;
      }
      if (!dansListe) continue;
      const size_t fin = mot.find(')');
      if (fin != 0) cibles.insert(mot.substr(0, fin));
      if (fin != std::string::npos) dansListe = false;
    }
  }
  ASSERT_FALSE(cibles.empty());
  for (const auto& dossier : std::filesystem::directory_iterator(DossierCorpus())) {
    if (!dossier.is_directory()) continue;
    EXPECT_TRUE(cibles.contains(dossier.path().filename().string())) << dossier.path();
  }
}

}  // namespace
}  // namespace calvane::fuzz
