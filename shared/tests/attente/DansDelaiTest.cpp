#include <gtest/gtest.h>

#include "shared/attente/DansDelai.h"

namespace calvane {
namespace {

struct CasDelai {
  uint32_t Maintenant, Debut, Delai;
  bool Attendu;
};

class DansDelaiTest : public testing::TestWithParam<CasDelai> {};

TEST_P(DansDelaiTest, ComparesTheUnsignedDifferenceWithTheDelay) {
  const CasDelai& cas = GetParam();
  EXPECT_EQ(DansDelai(cas.Maintenant, cas.Debut, cas.Delai), cas.Attendu);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, DansDelaiTest,
    testing::Values(CasDelai{1000, 1000, 250, true}, CasDelai{1250, 1000, 250, true},
                    CasDelai{1251, 1000, 250, false},
                    // the counter wrapped between the two readings
                    CasDelai{100, 0xFFFFFF00u, 250, false}, CasDelai{50, 0xFFFFFF00u, 400, true},
                    // a zero delay is always within
                    CasDelai{5000000, 0, 0, true},
                    // a start in the future is a huge difference, not a negative one
                    CasDelai{1000, 1001, 250, false}));

}  // namespace
}  // namespace calvane
