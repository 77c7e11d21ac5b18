/*
 * Checks the set of signed integers: sorted distinct contents, positions from either end, union
 * and additions from a list.
 */
#include <gtest/gtest.h>

#include "foundation/collections/EnsembleInteger.h"
#include "foundation/erreurs/ExceptionsStandard.h"

namespace calvane {
namespace {

TEST(EnsembleInteger, SortedDistinctItems) {
  TypeEnsembleInteger e;
  e.Assign({3, 1, 3, 2});
  EXPECT_EQ(e.Items(), (std::vector<int32_t>{1, 2, 3}));
  e.Assign({1, 5, 9});
  EXPECT_FALSE(e.Add(5));
  EXPECT_EQ(e.Count(), 3);
  EXPECT_TRUE(e.Add(7));
  // Negative values come before positive ones, unlike in an unsigned order.
  EXPECT_TRUE(e.Add(-4));
  EXPECT_EQ(e.Items(), (std::vector<int32_t>{-4, 1, 5, 7, 9}));
  EXPECT_TRUE(e.Contains(7));
  EXPECT_FALSE(e.Contains(8));
  // Negative positions count from the end: with five elements, -5 to 4 are valid.
  EXPECT_EQ(e[-1], 9);
  EXPECT_THROW(e[5], ERangeError);
  EXPECT_THROW(e[-6], ERangeError);
  TypeEnsembleInteger a, b;
  a.Assign({1, 3});
  b.Assign({2, 3, 4});
  EXPECT_EQ((a + b).Items(), (std::vector<int32_t>{1, 2, 3, 4}));
  a.Add(std::vector<int32_t>{4, 0});
  EXPECT_EQ(a.Items(), (std::vector<int32_t>{0, 1, 3, 4}));
}

}  // namespace
}  // namespace calvane
