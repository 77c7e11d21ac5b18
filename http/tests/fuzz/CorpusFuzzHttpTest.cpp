/*
 * Replays the HTTP layer's fuzz corpus as ordinary tests, one per entry of EntreesFuzzHttp, then
 * checks the "http_" corpus folders against the same table, so that a folder without an entry
 * shows up.
 */
#include <gtest/gtest.h>

#include "foundation/tests/fuzz/RejeuCorpus.h"
#include "http/tests/fuzz/EntreesFuzzHttp.h"

namespace calvane::fuzz {
namespace {

class CorpusFuzzHttp : public ::testing::TestWithParam<TEntreeFuzz> {};

TEST_P(CorpusFuzzHttp, EveryInputDecodesOrIsRefused) { RejouerCorpus(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Decodeurs, CorpusFuzzHttp,
                         ::testing::ValuesIn(EntreesFuzzHttp().begin(), EntreesFuzzHttp().end()), NomEntree);

TEST(CorpusFuzzHttpDossiers, EveryCorpusFolderOfTheLayerHasItsEntry) {
  VerifierDossiersCorpus("http_", EntreesFuzzHttp(), EntreeFuzzHttp);
}

}  // namespace
}  // namespace calvane::fuzz
