/*
 * Tests a set of signed 64-bit integers kept as a sorted array, looked up by binary search. Copies
 * behave as independent values even when the array still has spare room. Most checks read the
 * elements by index, so they cover sorting and uniqueness together. A standard set serves as
 * reference for random values.
 */
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "schooldata/collections/EnsembleInt64.h"

namespace calvane {
namespace {

std::vector<int64_t> Elements(const TypeEnsembleInt64& AEnsemble) {
  std::vector<int64_t> elements;
  for (int32_t i = 0; i < AEnsemble.Count(); ++i) elements.push_back(AEnsemble.Item(i));
  return elements;
}

TEST(EnsembleInt64, AddsOnceAndKeepsTheValuesAscending) {
  TypeEnsembleInt64 ensemble;
  EXPECT_TRUE(ensemble.Add(5));
  EXPECT_TRUE(ensemble.Add(3));
  EXPECT_FALSE(ensemble.Add(5));
  EXPECT_TRUE(ensemble.Add(9));
  EXPECT_EQ(Elements(ensemble), (std::vector<int64_t>{3, 5, 9}));
  int32_t position = -1;
  EXPECT_FALSE(ensemble.Dichotomy(4, position, 0));
  // On a miss the position is where the value would be inserted: 4 belongs between 3 and 5, at
  // index 1.
  EXPECT_EQ(position, 1);
  EXPECT_TRUE(ensemble.Dichotomy(9, position, 1));
  EXPECT_EQ(position, 2);
}

TEST(EnsembleInt64, OrdersBySigned64BitValue) {
  TypeEnsembleInt64 ensemble;
  const int64_t hautBas = int64_t{7} << 32;
  // Same high half as hautBas, with a low half of all ones. Comparing low halves as signed numbers
  // would wrongly put it first.
  const int64_t hautFF = (int64_t{7} << 32) | 0xFFFFFFFF;
  for (int64_t x : {hautFF, int64_t{1}, int64_t{-1}, hautBas, INT64_MIN, INT64_MAX})
    EXPECT_TRUE(ensemble.Add(x));
  EXPECT_EQ(Elements(ensemble),
            (std::vector<int64_t>{INT64_MIN, -1, 1, hautBas, hautFF, INT64_MAX}));
}

TEST(EnsembleInt64, ACopyTakenBeforeAnAddKeepsItsValues) {
  TypeEnsembleInt64 ensemble;
  ensemble.Add(1);
  ensemble.Add(3);
  const TypeEnsembleInt64 copie = ensemble;
  ensemble.Add(2);  // room left: written in place unless the array is copied first
  EXPECT_EQ(Elements(copie), (std::vector<int64_t>{1, 3}));
  EXPECT_FALSE(copie.Contains(2));
  EXPECT_EQ(Elements(ensemble), (std::vector<int64_t>{1, 2, 3}));
}

TEST(EnsembleInt64, GrowsToEightThenByHalfAndClearKeepsTheArray) {
  TypeEnsembleInt64 ensemble;
  // Capacity expected after each addition: the ninth value takes it from 8 to 12, the thirteenth
  // from 12 to 18.
  const size_t attendues[] = {8, 8, 8, 8, 8, 8, 8, 8, 12, 12, 12, 12, 18};
  for (int32_t i = 0; i < 13; ++i) {
    ensemble.Add(i * 10);
    EXPECT_EQ(ensemble.Capacite(), attendues[i]) << i;
  }
  ensemble.Clear();
  // 0, 10 and 120 were in the set before the clear. The kept array must not make them findable.
  for (int64_t x : {0, 10, 120, -5}) EXPECT_FALSE(ensemble.Contains(x));
  EXPECT_TRUE(ensemble.Add(42));
  EXPECT_EQ(ensemble.Capacite(), 18u);
  EXPECT_EQ(Elements(ensemble), std::vector<int64_t>{42});
}

TEST(EnsembleInt64, AgreesWithAStandardSetOnRandomValues) {
  std::mt19937_64 aleatoire(33);
  TypeEnsembleInt64 ensemble;
  std::set<int64_t> modele;
  for (int32_t i = 0; i < 2000; ++i) {
    // Values run from -250 to 249, so 2000 draws bring many duplicates and test the false answer
    // of Add.
    const auto x = static_cast<int64_t>(aleatoire() % 500) - 250;
    EXPECT_EQ(ensemble.Add(x), modele.insert(x).second);
  }
  EXPECT_EQ(Elements(ensemble), std::vector<int64_t>(modele.begin(), modele.end()));
  for (int64_t x = -300; x < 300; ++x) EXPECT_EQ(ensemble.Contains(x), modele.count(x) == 1);
}

}  // namespace
}  // namespace calvane
