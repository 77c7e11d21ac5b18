#include <gtest/gtest.h>

#include <vector>

#include "foundation/collections/EnsembleCardinal.h"

namespace calvane {

// A container filled from a set's range copies the cursors, each holding the
// set's storage. Kept outside the anonymous namespace so that it compiles as
// the users of the sets compile such a copy: the optimised build of this file
// must raise no use-after-free warning (see the folder's CMakeLists).
std::vector<uint32_t> MembresParCurseurs(const TypeEnsembleCardinal& AEnsemble) {
  return std::vector<uint32_t>(AEnsemble.begin(), AEnsemble.end());
}

namespace {

TEST(CurseursEnsemble, AContainerFilledFromTheRangeHoldsTheMembers) {
  TypeEnsembleCardinal ensemble;
  ensemble.Assign({3, 1, 2});
  EXPECT_EQ(MembresParCurseurs(ensemble), (std::vector<uint32_t>{1, 2, 3}));
  EXPECT_TRUE(MembresParCurseurs(TypeEnsembleCardinal()).empty());
}

TEST(CurseursEnsemble, ACursorKeptAfterItsSetIsGoneReadsItsMembers) {
  auto curseur = [] {
    TypeEnsembleCardinal ensemble;
    ensemble.Assign({4, 5});
    return ensemble.begin();
  }();
  EXPECT_EQ(*curseur, 4u);
  ++curseur;
  EXPECT_EQ(*curseur, 5u);
}

}  // namespace
}  // namespace calvane
