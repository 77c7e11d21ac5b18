#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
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
      "shared_",   "transport_", "http_",     "schooldata_", "storage_",     "services_",
      "printing_", "ui_",        "sessions_", "web_",        "application_", "admin_"};
  for (const auto& dossier : std::filesystem::directory_iterator(DossierCorpus())) {
    const std::string nom = dossier.path().filename().string();
    if (std::ranges::any_of(KCouchesSuperieures,
                            [&](std::string_view APrefixe) { return nom.starts_with(APrefixe); }))
      continue;
    EXPECT_NE(EntreeFuzz(nom), nullptr) << dossier.path();
  }
}

}  // namespace
}  // namespace calvane::fuzz
