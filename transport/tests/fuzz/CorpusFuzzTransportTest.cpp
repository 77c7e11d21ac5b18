/*
 * Replays the stored corpus of each fuzz entry of the transport as an ordinary test, then checks
 * the corpus folders against the table of entries.
 */
#include <gtest/gtest.h>

#include "foundation/tests/fuzz/RejeuCorpus.h"
#include "transport/tests/fuzz/EntreesFuzzTransport.h"

namespace calvane::fuzz {
namespace {

class CorpusFuzzTransport : public ::testing::TestWithParam<TEntreeFuzz> {};

TEST_P(CorpusFuzzTransport, EveryInputDecodesOrIsRefused) { RejouerCorpus(GetParam()); }

// The two calls return separate spans, but both view the same static table, so begin and end
// belong together.
INSTANTIATE_TEST_SUITE_P(Decodeurs, CorpusFuzzTransport,
                         ::testing::ValuesIn(EntreesFuzzTransport().begin(), EntreesFuzzTransport().end()), NomEntree);

TEST(CorpusFuzzTransportDossiers, EveryCorpusFolderOfTheLayerHasItsEntry) {
  VerifierDossiersCorpus(kPrefixeCorpusTransport, EntreesFuzzTransport(), EntreeFuzzTransport);
}

}  // namespace
}  // namespace calvane::fuzz
