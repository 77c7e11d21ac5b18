/*
 * Checks the set of date-times, kept as distinct ascending reals where the whole part is the day
 * and the fraction the time. Each change is followed by a look at the full contents, so order,
 * absence of repeats and return values are tested together. Later tests cover position ranges, the
 * total order and the operators, and a long random run is compared step by step with std::set.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "foundation/collections/EnsembleDateTime.h"
#include "foundation/erreurs/ExceptionsStandard.h"

namespace calvane {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using TDateTime = TypeEnsembleDateTime::TDateTime;

// 1 September 2026 and the days after it; a time of day is a value of its own.
constexpr TDateTime KJour = 46266.0;

// Half a day after KJour is another value and sits between two dates. FindPos gives the place of a
// value found, or the place to insert a missing one: three days after falls at 3, before the value
// seven days after.
TEST(TypeEnsembleDateTime, KeepsDistinctValuesAscendingAndSaysWhatItAdded) {
  TypeEnsembleDateTime e;
  EXPECT_TRUE(e.Add(KJour + 2));
  EXPECT_TRUE(e.Add(KJour));
  EXPECT_FALSE(e.Add(KJour + 2));
  EXPECT_TRUE(e.Add(KJour + 0.5));
  EXPECT_TRUE(e.Add(KJour + 7));
  EXPECT_THAT(e.Items(), ElementsAre(KJour, KJour + 0.5, KJour + 2, KJour + 7));
  EXPECT_TRUE(e.Contains(KJour + 0.5));
  EXPECT_FALSE(e.Contains(KJour + 1));

  int32_t position = -1;
  EXPECT_TRUE(e.FindPos(KJour + 2, position));
  EXPECT_EQ(position, 2);
  EXPECT_FALSE(e.FindPos(KJour + 3, position));
  EXPECT_EQ(position, 3);
  EXPECT_FALSE(e.FindPos(KJour - 1, position));
  EXPECT_EQ(position, 0);
}

// The capacity follows the count at the moment the storage is full: 8 for the first value, 8 + 4 =
// 12 at the ninth, 12 + 6 = 18 at the thirteenth, 18 + 9 = 27 at the nineteenth.
TEST(TypeEnsembleDateTime, GrowsToEightThenByHalfItsCount) {
  TypeEnsembleDateTime e;
  std::vector<int32_t> capacites;
  for (int i = 0; i < 19; ++i) {
    e.Add(KJour + (i % 2 ? i : -i));  // both ends, so inserts grow it too
    capacites.push_back(e.Capacite());
  }
  EXPECT_EQ(capacites[0], 8);
  EXPECT_EQ(capacites[7], 8);
  EXPECT_EQ(capacites[8], 12);
  EXPECT_EQ(capacites[12], 18);
  EXPECT_EQ(capacites[18], 27);
  // Clear empties the set but keeps its storage for later additions; Init gives the storage up
  // too.
  e.Clear();
  EXPECT_EQ(e.Count(), 0);
  EXPECT_EQ(e.Capacite(), 27);
  e.Init();
  EXPECT_EQ(e.Capacite(), 0);
}

// AddNotSorted merges into what is there, so the initial value survives; Assign drops the previous
// contents first.
TEST(TypeEnsembleDateTime, AssignEmptiesFirstAndListsAddInAnyOrder) {
  TypeEnsembleDateTime e{KJour + 9};
  e.AddNotSorted({KJour + 3, KJour + 1, KJour + 3});
  EXPECT_THAT(e.Items(), ElementsAre(KJour + 1, KJour + 3, KJour + 9));
  const std::vector<TDateTime> autres{KJour + 5, KJour + 4};
  e.Assign(autres);
  EXPECT_THAT(e.Items(), ElementsAre(KJour + 4, KJour + 5));
}

TEST(TypeEnsembleDateTime, RemovesValuesAndClampedRangesOfPositions) {
  TypeEnsembleDateTime e{1, 2, 3, 4, 5, 6};
  EXPECT_TRUE(e.Remove(3));
  EXPECT_FALSE(e.Remove(3));
  EXPECT_THAT(e.Items(), ElementsAre(1, 2, 4, 5, 6));
  // The single-position form answers the value removed, here 1, and throws past the end: four
  // elements remain, so 4 is refused.
  EXPECT_EQ(e.Delete(0), 1);
  EXPECT_THROW(e.Delete(4), ERangeError);
  // An empty or reversed range removes nothing.
  e.Delete(3, 3);
  e.Delete(2, 1);
  EXPECT_THAT(e.Items(), ElementsAre(2, 4, 5, 6));
  // Range ends are brought back within the set: 100 becomes 4, and the start of -5 further down
  // becomes 0, so neither raises an error.
  e.Delete(2, 100);
  EXPECT_THAT(e.Items(), ElementsAre(2, 4));
  e.Delete(-5, 1);
  EXPECT_THAT(e.Items(), ElementsAre(4));
  e.Remove(std::vector<TDateTime>{4, 9});
  EXPECT_THAT(e.Items(), IsEmpty());
}

// The end position is excluded: (1, 4) covers 2, 3, 4, of which the filter keeps 2 and 4. An end
// of 99 stops at the last element.
TEST(TypeEnsembleDateTime, FiltersAndExtractsRangesOfPositions) {
  const TypeEnsembleDateTime e{1, 2, 3, 4, 5, 6};
  const auto pairs = [](TDateTime x) { return static_cast<int>(x) % 2 == 0; };
  EXPECT_THAT(e.GetItems(pairs), ElementsAre(2, 4, 6));
  EXPECT_THAT(e.GetItems(1, 4, pairs), ElementsAre(2, 4));
  EXPECT_THAT(e.GetItems(4, 99), ElementsAre(5, 6));
  EXPECT_THAT(e.Extract(0, 3).Items(), ElementsAre(1, 2, 3));
  EXPECT_EQ(e.Extract(pairs), (TypeEnsembleDateTime{2, 4, 6}));
  std::vector<TDateTime> descente;
  for (TDateTime x : e.Rev()) descente.push_back(x);
  EXPECT_THAT(descente, ElementsAre(6, 5, 4, 3, 2, 1));
}

// {9} comes before {1, 2} because it is shorter, whatever its value; with equal counts the first
// differing element decides.
TEST(TypeEnsembleDateTime, CompareTotalCountsFirstThenTheFirstDifference) {
  struct Cas {
    TypeEnsembleDateTime Gauche, Droite;
    int32_t Attendu;
  };
  const Cas cas[] = {
      {{}, {}, 0},          {{9}, {1, 2}, -1},   {{1, 2}, {9}, 1},
      {{1, 5}, {1, 6}, -1}, {{1, 6}, {1, 5}, 1}, {{1, 5}, {1, 5}, 0},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(TypeEnsembleDateTime::CompareTotal(c.Gauche, c.Droite), c.Attendu);
}

// A set is included in itself, but not strictly. The comparison with a list needs the same length
// as well as the same values.
TEST(TypeEnsembleDateTime, OperatorsAreThoseOfSets) {
  const TypeEnsembleDateTime a{1, 2, 3}, b{2, 3, 4};
  EXPECT_THAT((a + b).Items(), ElementsAre(1, 2, 3, 4));
  EXPECT_THAT((a - b).Items(), ElementsAre(1));
  EXPECT_THAT((a * b).Items(), ElementsAre(2, 3));
  EXPECT_THAT((a ^ b).Items(), ElementsAre(1, 4));
  EXPECT_TRUE(a != b);
  EXPECT_TRUE((TypeEnsembleDateTime{2, 3}) <= a);
  EXPECT_TRUE((TypeEnsembleDateTime{2, 3}) < a);
  EXPECT_TRUE(a <= a);
  EXPECT_FALSE(a < a);
  EXPECT_FALSE(b <= a);
  EXPECT_TRUE(a >= (TypeEnsembleDateTime{1}));
  EXPECT_TRUE(a > (TypeEnsembleDateTime{1}));
  EXPECT_TRUE(a.Intersects(b));
  EXPECT_FALSE(a.Intersects(TypeEnsembleDateTime{7, 8}));
  EXPECT_TRUE(a.IsEqual(std::vector<TDateTime>{1, 2, 3}));
  EXPECT_FALSE(a.IsEqual(std::vector<TDateTime>{1, 2}));
  TypeEnsembleDateTime c = a;
  c.Intersect(std::vector<TDateTime>{3, 1, 8});
  EXPECT_THAT(c.Items(), ElementsAre(1, 3));
}

TEST(TypeEnsembleDateTime, AgreesWithAStandardSetOverRandomChanges) {
  // The seed is fixed, so a failing sequence can be replayed.
  std::mt19937 hasard(42);
  std::uniform_int_distribution<int> valeur(0, 60), action(0, 3);
  TypeEnsembleDateTime e;
  std::set<TDateTime> reference;
  for (int i = 0; i < 2000; ++i) {
    // Quarter days are exact in binary, so two equal draws give equal values. There are 61 of them
    // for 2000 steps, which makes repeats and successful removals frequent.
    const TDateTime x = KJour + valeur(hasard) / 4.0;
    switch (action(hasard)) {
      // Two draws in four add, so the set fills faster than it empties.
      case 0:
      case 1:
        EXPECT_EQ(e.Add(x), reference.insert(x).second);
        break;
      case 2:
        EXPECT_EQ(e.Remove(x), reference.erase(x) == 1);
        break;
      default:
        EXPECT_EQ(e.Contains(x), reference.count(x) == 1);
    }
  }
  EXPECT_TRUE(e.IsEqual(std::vector<TDateTime>(reference.begin(), reference.end())));
}

TEST(TypeEnsembleDateTime, ACopyIsIndependentOfItsOriginal) {
  TypeEnsembleDateTime dates;
  const TDateTime entrees[] = {41900.5, 41890.0, 41900.5, 41895.25, 41910.0};
  dates.AddNotSorted(entrees);
  EXPECT_EQ(dates.Items(), (std::vector<TDateTime>{41890.0, 41895.25, 41900.5, 41910.0}));
  const TypeEnsembleDateTime copie = dates;
  EXPECT_FALSE(dates.Add(41895.25));
  // A gap of a hundredth of a day is enough for a new element: there is no tolerance in the
  // comparison. The copy taken before keeps its 4 elements.
  EXPECT_TRUE(dates.Add(41895.26));
  EXPECT_EQ(dates.Count(), 5);
  EXPECT_EQ(copie.Count(), 4);
  EXPECT_TRUE(dates.Contains(41910.0));
  dates.Clear();
  EXPECT_EQ(dates.Count(), 0);
}

}  // namespace
}  // namespace calvane
