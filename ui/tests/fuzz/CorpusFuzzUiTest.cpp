/*
 * Replays the stored corpus of each registered decoder as a separate test case, then checks the
 * layer's corpus folders against the same list of entries.
 */
#include <gtest/gtest.h>

#include "foundation/tests/fuzz/RejeuCorpus.h"
#include "ui/tests/fuzz/EntreesFuzzUi.h"

namespace calvane::fuzz {
namespace {

class CorpusFuzzUi : public ::testing::TestWithParam<TEntreeFuzz> {};

TEST_P(CorpusFuzzUi, EveryInputDecodesOrIsRefused) {
  RejouerCorpus(GetParam());
}

// NomEntree supplies the name of each generated case.
INSTANTIATE_TEST_SUITE_P(Decodeurs, CorpusFuzzUi,
                         ::testing::ValuesIn(EntreesFuzzUi().begin(), EntreesFuzzUi().end()),
                         NomEntree);

TEST(CorpusFuzzUiDossiers, EveryCorpusFolderOfTheLayerHasItsEntry) {
  VerifierDossiersCorpus(KPrefixeUi, EntreesFuzzUi(), EntreeFuzzUi);
}

}  // namespace
}  // namespace calvane::fuzz
