/*
 * Replays the corpus of each entry listed by EntreesFuzzSessions as its own test case, then checks
 * that the corpus folders prefixed "sessions_" and the entries agree.
 */
#include <gtest/gtest.h>

#include "foundation/tests/fuzz/RejeuCorpus.h"
#include "sessions/tests/fuzz/EntreesFuzzSessions.h"

namespace calvane::fuzz {
namespace {

class CorpusFuzzSessions : public ::testing::TestWithParam<TEntreeFuzz> {};

TEST_P(CorpusFuzzSessions, EveryInputDecodesOrIsRefused) {
  RejouerCorpus(GetParam());
}

// The two bounds come from separate calls, which is valid because both spans view the same static
// array.
INSTANTIATE_TEST_SUITE_P(Decodeurs, CorpusFuzzSessions,
                         ::testing::ValuesIn(EntreesFuzzSessions().begin(),
                                             EntreesFuzzSessions().end()),
                         NomEntree);

TEST(CorpusFuzzSessionsDossiers, EveryCorpusFolderOfTheLayerHasItsEntry) {
  VerifierDossiersCorpus("sessions_", EntreesFuzzSessions(), EntreeFuzzSessions);
}

}  // namespace
}  // namespace calvane::fuzz
