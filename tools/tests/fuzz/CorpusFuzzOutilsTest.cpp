/*
 * Replays the corpus of each entry in the EntreesFuzzOutils table as one parameterised case, named
 * by NomEntree, and checks the corpus folders under the "tools_" prefix against that same table.
 */
#include <gtest/gtest.h>

#include "foundation/tests/fuzz/RejeuCorpus.h"
#include "tools/tests/fuzz/EntreesFuzzOutils.h"

namespace calvane::fuzz {
namespace {

class CorpusFuzzOutils : public ::testing::TestWithParam<TEntreeFuzz> {};

TEST_P(CorpusFuzzOutils, EveryInputIsAnsweredOrRefused) {
  RejouerCorpus(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Lecteurs, CorpusFuzzOutils,
                         ::testing::ValuesIn(EntreesFuzzOutils().begin(),
                                             EntreesFuzzOutils().end()),
                         NomEntree);

TEST(CorpusFuzzOutilsDossiers, EveryCorpusFolderOfTheLayerHasItsEntry) {
  VerifierDossiersCorpus(kPrefixeCorpusOutils, EntreesFuzzOutils(), EntreeFuzzOutils);
}

}  // namespace
}  // namespace calvane::fuzz
