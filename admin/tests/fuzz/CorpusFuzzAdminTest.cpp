/*
 * Runs each decoder entry of the administration layer over its stored corpus, one parameterized
 * test per entry named by NomEntree.
 */
#include <gtest/gtest.h>

#include "admin/tests/fuzz/EntreesFuzzAdmin.h"
#include "foundation/tests/fuzz/RejeuCorpus.h"

namespace calvane::fuzz {
namespace {

class CorpusFuzzAdmin : public ::testing::TestWithParam<TEntreeFuzz> {};

TEST_P(CorpusFuzzAdmin, EveryInputDecodesOrIsRefused) {
  RejouerCorpus(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Decodeurs, CorpusFuzzAdmin,
                         ::testing::ValuesIn(EntreesFuzzAdmin().begin(), EntreesFuzzAdmin().end()),
                         NomEntree);

// Checked from the folders' side, since a folder without an entry would have no test above to
// replay it.
TEST(CorpusFuzzAdminDossiers, EveryCorpusFolderOfTheLayerHasItsEntry) {
  VerifierDossiersCorpus(KPrefixeAdmin, EntreesFuzzAdmin(), EntreeFuzzAdmin);
}

}  // namespace
}  // namespace calvane::fuzz
