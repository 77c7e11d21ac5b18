/*
 * Checks how TMemory gets a process's peak memory from status text: fixed texts go through
 * ProcessMemoryDepuisStatut, then ProcessMemory is asked about the running test itself.
 */
#include <gtest/gtest.h>

#include "platform/erreurs/Exception.h"
#include "platform/processus/MemoireProcessus.h"

namespace calvane {
namespace {

struct CasStatutMemoire {
  const char* Nom;
  const char* Statut;
  // In bytes, while the text counts in kB. A peak too large for 32 bits is expected as the highest
  // value: 8388608 kB is 2^33 bytes, which would wrap to 0.
  uint32_t Attendu;
};

class MemoireProcessus : public ::testing::TestWithParam<CasStatutMemoire> {};

TEST_P(MemoireProcessus, ReadsThePeakInBytes) {
  EXPECT_EQ(TMemory::ProcessMemoryDepuisStatut(GetParam().Statut), GetParam().Attendu);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, MemoireProcessus,
    ::testing::Values(CasStatutMemoire{"Simple", "Name:\tx\nVmHWM:\t  2048 kB\nVmSize: 1 kB\n",
                                       2048u * 1024},
                      // The virtual peak, first in the file, counts reservations: not that one.
                      CasStatutMemoire{"PasLaTailleVirtuelle",
                                       "VmPeak:\t  911568 kB\nVmSize:\t  911568 kB\nVmHWM:\t  "
                                       "155536 kB\nVmRSS:\t  155536 kB\n",
                                       155536u * 1024},
                      CasStatutMemoire{"AuDelaDe4Go", "VmHWM:\t8388608 kB\n", 0xFFFFFFFFu}),
    [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

TEST(MemoireProcessusErreur, AStatusWithoutPeakRaisesAndTheProcessHasOne) {
  EXPECT_THROW(TMemory::ProcessMemoryDepuisStatut("Name:\tx\nVmSize: 1 kB\n"), EErreurPlateforme);
  // The label alone is not enough: without a number this must raise, not read as 0.
  EXPECT_THROW(TMemory::ProcessMemoryDepuisStatut("VmHWM: kB\n"), EErreurPlateforme);
  // VmPeak must not stand in for a missing VmHWM.
  EXPECT_THROW(TMemory::ProcessMemoryDepuisStatut("VmPeak:\t2048 kB\n"), EErreurPlateforme);
  EXPECT_GT(TMemory::ProcessMemory(), 0u);
}

}  // namespace
}  // namespace calvane
