/*
 * Replays the stored corpus of the services layer as ordinary tests, one per entry of
 * EntreesFuzzServices, each handed to RejouerCorpus. A second test gives VerifierDossiersCorpus
 * the folder prefix, the entries and the lookup by name.
 */
#include <gtest/gtest.h>

#include "foundation/tests/fuzz/RejeuCorpus.h"
#include "services/tests/fuzz/EntreesFuzzServices.h"

namespace calvane::fuzz {
namespace {

class CorpusFuzzServices : public ::testing::TestWithParam<TEntreeFuzz> {};

TEST_P(CorpusFuzzServices, EveryInputDecodesOrIsRefused) {
  RejouerCorpus(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Decodeurs, CorpusFuzzServices,
                         ::testing::ValuesIn(EntreesFuzzServices().begin(),
                                             EntreesFuzzServices().end()),
                         NomEntree);

TEST(CorpusFuzzServicesDossiers, EveryCorpusFolderOfTheLayerHasItsEntry) {
  VerifierDossiersCorpus("services_", EntreesFuzzServices(), EntreeFuzzServices);
}

}  // namespace
}  // namespace calvane::fuzz
