/*
 * Replays the stored inputs of the web decoders, with one test instance per entry of
 * EntreesFuzzWeb, named by NomEntree. A separate test checks the "web_" corpus folders against
 * that same table.
 */
#include <gtest/gtest.h>

#include "foundation/tests/fuzz/RejeuCorpus.h"
#include "web/tests/fuzz/EntreesFuzzWeb.h"

namespace calvane::fuzz {
namespace {

class CorpusFuzzWeb : public ::testing::TestWithParam<TEntreeFuzz> {};

TEST_P(CorpusFuzzWeb, EveryInputDecodesOrIsRefused) {
  RejouerCorpus(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Decodeurs, CorpusFuzzWeb,
                         ::testing::ValuesIn(EntreesFuzzWeb().begin(), EntreesFuzzWeb().end()),
                         NomEntree);

TEST(CorpusFuzzWebDossiers, EveryCorpusFolderOfTheLayerHasItsEntry) {
  VerifierDossiersCorpus("web_", EntreesFuzzWeb(), EntreeFuzzWeb);
}

}  // namespace
}  // namespace calvane::fuzz
