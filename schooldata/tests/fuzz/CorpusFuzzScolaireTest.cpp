/*
 * Replays stored fuzz inputs through each entry of the school data table, then checks the corpus
 * folders against that same table.
 */
#include <gtest/gtest.h>

#include "foundation/tests/fuzz/RejeuCorpus.h"
#include "schooldata/tests/fuzz/EntreesFuzzScolaires.h"

namespace calvane::fuzz {
namespace {

class CorpusFuzzScolaire : public ::testing::TestWithParam<TEntreeFuzz> {};

TEST_P(CorpusFuzzScolaire, EveryInputDecodesOrIsRefused) { RejouerCorpus(GetParam()); }

// The instances come from the table, so a new entry is tested without any change here.
INSTANTIATE_TEST_SUITE_P(Decodeurs, CorpusFuzzScolaire,
                         ::testing::ValuesIn(EntreesFuzzScolaires().begin(),
                                             EntreesFuzzScolaires().end()),
                         NomEntree);

TEST(CorpusFuzzScolaireDossiers, EveryCorpusFolderOfTheLayerHasItsEntry) {
  VerifierDossiersCorpus("schooldata_", EntreesFuzzScolaires(), EntreeFuzzScolaire);
}

}  // namespace
}  // namespace calvane::fuzz
