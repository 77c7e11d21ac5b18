#include <gtest/gtest.h>

#include "platform/erreurs/Exception.h"
#include "platform/processus/MemoireProcessus.h"

namespace calvane {
namespace {

struct CasStatutMemoire {
  const char* Nom;
  const char* Statut;
  uint32_t Attendu;
};

class MemoireProcessus : public ::testing::TestWithParam<CasStatutMemoire> {};

TEST_P(MemoireProcessus, ReadsThePeakInBytes) {
  EXPECT_EQ(TMemory::ProcessMemoryDepuisStatut(GetParam().Statut), GetParam().Attendu);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, MemoireProcessus,
    ::testing::Values(CasStatutMemoire{"Simple", "Name:\tx\nVmPeak:\t  2048 kB\nVmSize: 1 kB\n",
                                       2048u * 1024},
                      CasStatutMemoire{"AuDelaDe4Go", "VmPeak:\t8388608 kB\n", 0xFFFFFFFFu}),
    [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

TEST(MemoireProcessusErreur, AStatusWithoutPeakRaisesAndTheProcessHasOne) {
  EXPECT_THROW(TMemory::ProcessMemoryDepuisStatut("Name:\tx\nVmSize: 1 kB\n"), EErreurPlateforme);
  EXPECT_THROW(TMemory::ProcessMemoryDepuisStatut("VmPeak: kB\n"), EErreurPlateforme);
  EXPECT_GT(TMemory::ProcessMemory(), 0u);
}

}  // namespace
}  // namespace calvane
