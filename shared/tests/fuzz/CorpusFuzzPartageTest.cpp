/*
 * Replays the stored corpus of each shared fuzz entry as a test of its own, then compares the
 * corpus folders with the entry table.
 */
#include <gtest/gtest.h>

#include "foundation/tests/fuzz/RejeuCorpus.h"
#include "shared/tests/fuzz/EntreesFuzzPartage.h"

namespace calvane::fuzz {
namespace {

class CorpusFuzzPartage : public ::testing::TestWithParam<TEntreeFuzz> {};

TEST_P(CorpusFuzzPartage, EveryInputDecodesOrIsRefused) { RejouerCorpus(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Decodeurs, CorpusFuzzPartage,
                         ::testing::ValuesIn(EntreesFuzzPartage().begin(), EntreesFuzzPartage().end()), NomEntree);

// The suite above is built from the entry table alone, so a folder without an entry would go
// unnoticed there.
TEST(CorpusFuzzPartageDossiers, EveryCorpusFolderOfTheLayerHasItsEntry) {
  VerifierDossiersCorpus(KPrefixePartage, EntreesFuzzPartage(), EntreeFuzzPartage);
}

}  // namespace
}  // namespace calvane::fuzz
