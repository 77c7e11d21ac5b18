/*
 * Replays the stored corpus of each fuzz entry as an ordinary test, and checks that each
 * "storage_" corpus folder has an entry.
 */
#include <gtest/gtest.h>

#include "foundation/tests/fuzz/RejeuCorpus.h"
#include "storage/tests/fuzz/EntreesFuzzStockage.h"

namespace calvane::fuzz {
namespace {

class CorpusFuzzStockage : public ::testing::TestWithParam<TEntreeFuzz> {};

TEST_P(CorpusFuzzStockage, EveryInputDecodesOrIsRefused) {
  RejouerCorpus(GetParam());
}

// The two iterators come from separate calls, which works because both spans view the same static
// array.
INSTANTIATE_TEST_SUITE_P(Decodeurs, CorpusFuzzStockage,
                         ::testing::ValuesIn(EntreesFuzzStockage().begin(),
                                             EntreesFuzzStockage().end()),
                         NomEntree);

TEST(CorpusFuzzStockageDossiers, EveryCorpusFolderOfTheLayerHasItsEntry) {
  VerifierDossiersCorpus("storage_", EntreesFuzzStockage(), EntreeFuzzStockage);
}

}  // namespace
}  // namespace calvane::fuzz
