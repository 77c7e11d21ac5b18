/*
 * Replays the corpus of each application-layer fuzz entry as its own named test, and checks the
 * layer's corpus folders against that same table.
 */
#include <gtest/gtest.h>

#include "application/tests/fuzz/EntreesFuzzApplication.h"
#include "foundation/tests/fuzz/RejeuCorpus.h"

namespace calvane::fuzz {
namespace {

class CorpusFuzzApplication : public ::testing::TestWithParam<TEntreeFuzz> {};

TEST_P(CorpusFuzzApplication, EveryInputDecodesOrIsRefused) { RejouerCorpus(GetParam()); }

// The two calls return separate spans over one constexpr array, so their iterators form a valid
// range.
INSTANTIATE_TEST_SUITE_P(Decodeurs, CorpusFuzzApplication,
                         ::testing::ValuesIn(EntreesFuzzApplication().begin(),
                                             EntreesFuzzApplication().end()),
                         NomEntree);

TEST(CorpusFuzzApplicationDossiers, EveryCorpusFolderOfTheLayerHasItsEntry) {
  VerifierDossiersCorpus(KPrefixeApplication, EntreesFuzzApplication(), EntreeFuzzApplication);
}

}  // namespace
}  // namespace calvane::fuzz
