/*
 * Tests a red-black tree set held through a copyable holder. A new holder has no tree until its
 * first value, and a change through one holder must not show in another. Balance is checked
 * through the black height, content against a standard set.
 */
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "schooldata/collections/RedBlackTree.h"

namespace calvane {
namespace {

TEST(RedBlackTree, AHolderGetsItsTreeWithItsFirstValue) {
  TRedBlackTree<int64_t> arbre;
  EXPECT_FALSE(arbre.TientUnArbre());
  EXPECT_FALSE(arbre.Contains(0));
  arbre.Add(-7);
  EXPECT_TRUE(arbre.TientUnArbre());
  EXPECT_TRUE(arbre.Contains(-7));
  EXPECT_FALSE(arbre.Contains(7));
  // A duplicate is ignored, so the number of values stays 1.
  arbre.Add(-7);
  EXPECT_EQ(arbre.Nombre(), 1);
}

TEST(RedBlackTree, ACopyKeepsItsValuesWhenTheFirstHolderChanges) {
  TRedBlackTree<int64_t> arbre;
  for (int64_t x : {5, 1, 9}) arbre.Add(x);
  const TRedBlackTree<int64_t> copie = arbre;
  arbre.Add(3);
  EXPECT_TRUE(arbre.Contains(3));
  EXPECT_FALSE(copie.Contains(3));
  EXPECT_EQ(copie.Nombre(), 3);
  TRedBlackTree<int64_t> autre = copie;
  // Clearing a copy of a copy must leave the middle holder with its values.
  autre.Clear();
  EXPECT_FALSE(autre.Contains(5));
  EXPECT_TRUE(copie.Contains(5));
  EXPECT_GT(copie.HauteurNoire(), 0);
}

TEST(RedBlackTree, StaysBalancedAndAgreesWithAStandardSet) {
  std::mt19937_64 aleatoire(147);
  TRedBlackTree<int64_t> arbre;
  std::set<int64_t> modele;
  for (int32_t i = 0; i < 3000; ++i) {
    // Runs of ascending values as well as random ones.
    const int64_t x = i % 3 == 0 ? i : static_cast<int64_t>(aleatoire() % 4000) - 2000;
    arbre.Add(x);
    modele.insert(x);
  }
  EXPECT_EQ(arbre.Nombre(), static_cast<int32_t>(modele.size()));
  EXPECT_GT(arbre.HauteurNoire(), 0);
  // For at most 3000 values the black height cannot exceed log2(3001), about 11.6, so 12 leaves
  // room for counting the empty leaves.
  EXPECT_LE(arbre.HauteurNoire(), 12);
  // The range passes both ends of the inserted values, which lie between -2000 and 2997.
  for (int64_t x = -2100; x < 3100; ++x) ASSERT_EQ(arbre.Contains(x), modele.count(x) == 1) << x;
  EXPECT_TRUE(arbre.Contains(INT64_MIN) == false);
}

}  // namespace
}  // namespace calvane
