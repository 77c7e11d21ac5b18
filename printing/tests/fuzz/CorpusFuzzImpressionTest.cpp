/*
 * Replays the stored corpus of the printing decoders as ordinary parameterized tests, one per
 * table entry, and checks the corpus folders against that same table.
 */
#include <gtest/gtest.h>

#include "foundation/tests/fuzz/RejeuCorpus.h"
#include "printing/tests/fuzz/EntreesFuzzImpression.h"

namespace calvane::fuzz {
namespace {

class CorpusFuzzImpression : public ::testing::TestWithParam<TEntreeFuzz> {};

TEST_P(CorpusFuzzImpression, EveryInputDecodesOrIsRefused) {
  RejouerCorpus(GetParam());
}

// The table is a constexpr array, so it can be read while tests register, before main.
INSTANTIATE_TEST_SUITE_P(Decodeurs, CorpusFuzzImpression,
                         ::testing::ValuesIn(EntreesFuzzImpression().begin(),
                                             EntreesFuzzImpression().end()),
                         NomEntree);

TEST(CorpusFuzzImpressionDossiers, EveryCorpusFolderOfTheLayerHasItsEntry) {
  VerifierDossiersCorpus("printing_", EntreesFuzzImpression(), EntreeFuzzImpression);
}

}  // namespace
}  // namespace calvane::fuzz
