/*
 * Checks the set of unsigned 32-bit values, held as an ascending sequence without repeats. Fixed
 * tables cover the edges of search, algebra, inclusion and total order, and random sets are
 * compared with std::set and the standard algorithms. Positions given to the selecting and
 * deleting calls may count from the end, and an end of 0 means the end of the set. Copies and
 * running loops keep the state they started from, whatever happens to the set afterwards.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "foundation/collections/EnsembleCardinal.h"
#include "foundation/erreurs/ExceptionsStandard.h"

namespace calvane {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// The values may come in any order and with repeats, since Assign sorts them and keeps one of
// each.
TypeEnsembleCardinal Ens(std::initializer_list<uint32_t> AValeurs) {
  TypeEnsembleCardinal e;
  e.Assign(AValeurs);
  return e;
}

// Add answers whether the set changed. The values 4, 0 and 9 go to the middle, the front and the
// back, the three places where an insertion can land.
TEST(TypeEnsembleCardinal, AssignKeepsDistinctValuesAscending) {
  TypeEnsembleCardinal e;
  e.Assign({5, 1, 5, 3});
  EXPECT_THAT(e.Items(), ElementsAre(1, 3, 5));
  EXPECT_FALSE(e.Add(3));
  EXPECT_TRUE(e.Add(4));
  EXPECT_THAT(e.Items(), ElementsAre(1, 3, 4, 5));
  EXPECT_TRUE(e.Add(0));
  EXPECT_TRUE(e.Add(9));
  EXPECT_THAT(e.Items(), ElementsAre(0, 1, 3, 4, 5, 9));
}

// Read as signed, 4294967295 would be -1 and come first, and the binary search would then go the
// wrong way. The largest value must come last and still be found.
TEST(TypeEnsembleCardinal, OrdersValuesAsUnsigned) {
  const TypeEnsembleCardinal e = Ens({4294967295u, 1});
  EXPECT_THAT(e.Items(), ElementsAre(1u, 4294967295u));
  EXPECT_TRUE(e.Contains(4294967295u));
  EXPECT_TRUE(e.Contains(1));
  EXPECT_FALSE(e.Contains(2147483648u));
  EXPECT_FALSE(TypeEnsembleCardinal().Contains(0));
}

// The search answers whether the value is present and writes where it is or should be inserted.
// Starting from bound 1 in {1, 2}, the value 1 at index 0 is not seen, and the position given is
// 1.
TEST(TypeEnsembleCardinal, DichotomyGivesInsertionPosition) {
  const TypeEnsembleCardinal e = Ens({1, 2});
  struct Cas {
    uint32_t x;
    int32_t borne;
    bool trouve;
    int32_t position;
  };
  const Cas cas[] = {
      {0, 0, false, 0}, {9, 0, false, 2}, {1, 0, true, 0},
      {2, 0, true, 1},  {1, 1, false, 1},  // the lower bound skips the first element
  };
  for (const Cas& c : cas) {
    // An impossible start value shows up if the search fails to write the position.
    int32_t p = -99;
    EXPECT_EQ(e.Dichotomy(c.x, p, c.borne), c.trouve) << c.x;
    EXPECT_EQ(p, c.position) << c.x;
  }
}

// The last row puts the largest unsigned value in both sets: a merge that compared as signed would
// misplace it. The symmetric difference is taken both ways round, as it must not depend on the
// order of the operands.
TEST(TypeEnsembleCardinal, Operators) {
  struct Cas {
    std::vector<uint32_t> a, b, union_, difference, intersection, xor_;
  };
  const Cas cas[] = {
      {{1, 2, 3}, {2, 3, 4}, {1, 2, 3, 4}, {1}, {2, 3}, {1, 4}},
      {{1, 2}, {1, 2}, {1, 2}, {}, {1, 2}, {}},
      {{}, {7}, {7}, {}, {}, {7}},
      {{1, 5, 9}, {}, {1, 5, 9}, {1, 5, 9}, {}, {1, 5, 9}},
      {{1, 4294967295u}, {2, 4294967295u}, {1, 2, 4294967295u}, {1}, {4294967295u}, {1, 2}},
  };
  for (const Cas& c : cas) {
    TypeEnsembleCardinal a, b;
    a.Assign(c.a);
    b.Assign(c.b);
    EXPECT_THAT((a + b).Items(), ElementsAreArray(c.union_));
    EXPECT_THAT((a - b).Items(), ElementsAreArray(c.difference));
    EXPECT_THAT((a * b).Items(), ElementsAreArray(c.intersection));
    EXPECT_THAT((a ^ b).Items(), ElementsAreArray(c.xor_));
    EXPECT_THAT((b ^ a).Items(), ElementsAreArray(c.xor_));
  }
}

TEST(TypeEnsembleCardinal, AlgebraMatchesReferenceOnRandomSets) {
  // The fixed seed makes a failure repeatable.
  std::mt19937 alea(7);
  for (int essai = 0; essai < 20; ++essai) {
    std::set<uint32_t> ra, rb;
    TypeEnsembleCardinal a, b;
    for (int i = 0; i < 200; ++i) {
      // Drawing 200 times among 300 values gives both repeats within a set and values shared by
      // the two.
      const uint32_t x = alea() % 300;
      const uint32_t y = alea() % 300;
      ra.insert(x);
      a.Add(x);
      rb.insert(y);
      b.Add(y);
    }
    std::vector<uint32_t> attendu;
    std::set_symmetric_difference(ra.begin(), ra.end(), rb.begin(), rb.end(),
                                  std::back_inserter(attendu));
    EXPECT_THAT((a ^ b).Items(), ElementsAreArray(attendu));
    attendu.clear();
    std::set_difference(ra.begin(), ra.end(), rb.begin(), rb.end(), std::back_inserter(attendu));
    EXPECT_THAT((a - b).Items(), ElementsAreArray(attendu));
    EXPECT_TRUE((a - b) <= a);
    EXPECT_EQ((a * b) <= b, true);
    // std::includes asks whether its first range holds the second, so b comes first to match a <=
    // b.
    EXPECT_EQ(a <= b, std::includes(rb.begin(), rb.end(), ra.begin(), ra.end()));
  }
}

// {1, 4} has fewer elements than {1, 2, 3} but 4 is missing there, so a smaller count alone does
// not make an inclusion. Equal sets, two empty ones among them, are included but not strictly.
TEST(TypeEnsembleCardinal, Inclusion) {
  struct Cas {
    TypeEnsembleCardinal a, b;
    bool inferieur, inferieurOuEgal;
  };
  const Cas cas[] = {
      {Ens({1, 2}), Ens({1, 2, 3}), true, true},
      {Ens({1, 2}), Ens({1, 2}), false, true},
      {Ens({}), Ens({5}), true, true},
      {Ens({}), Ens({}), false, true},
      {Ens({1, 4}), Ens({1, 2, 3}), false, false},
      {Ens({1, 2, 3}), Ens({1, 2}), false, false},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(c.a < c.b, c.inferieur);
    EXPECT_EQ(c.a <= c.b, c.inferieurOuEgal);
    EXPECT_EQ(c.b > c.a, c.inferieur);
    EXPECT_EQ(c.b >= c.a, c.inferieurOuEgal);
  }
  EXPECT_TRUE(Ens({1, 2}) == Ens({2, 1}));
  EXPECT_TRUE(Ens({1, 2}) != Ens({1, 3}));
}

// The count decides before the values, so {5} comes before {1, 2}. With equal counts the first
// difference gives 1 or -1, not the gap between the values: 4294967295 against 2 answers 1.
TEST(TypeEnsembleCardinal, CompareTotalCountsFirst) {
  EXPECT_LT(TypeEnsembleCardinal::CompareTotal(Ens({5}), Ens({1, 2})), 0);
  EXPECT_EQ(TypeEnsembleCardinal::CompareTotal(Ens({1, 3}), Ens({1, 2})), 1);
  EXPECT_EQ(TypeEnsembleCardinal::CompareTotal(Ens({1, 2}), Ens({1, 3})), -1);
  EXPECT_EQ(TypeEnsembleCardinal::CompareTotal(Ens({1, 4294967295u}), Ens({1, 2})), 1);
  EXPECT_EQ(TypeEnsembleCardinal::CompareTotal(Ens({1, 2}), Ens({2, 1})), 0);
}

// Given a set, Add and Remove answer how many elements really changed: 9 was absent and 3 already
// there, so each call counts 1. The lists may be unordered and repeat values.
TEST(TypeEnsembleCardinal, AddAndRemoveSetsAnswerCounts) {
  TypeEnsembleCardinal e = Ens({1, 2, 3});
  EXPECT_EQ(e.Remove(Ens({2, 9})), 1);
  EXPECT_THAT(e.Items(), ElementsAre(1, 3));
  EXPECT_EQ(e.Add(Ens({3, 4})), 1);
  EXPECT_THAT(e.Items(), ElementsAre(1, 3, 4));

  e.Add({9, 0, 9});
  EXPECT_THAT(e.Items(), ElementsAre(0, 1, 3, 4, 9));
  e.Remove({4, 4, 7, 0});
  EXPECT_THAT(e.Items(), ElementsAre(1, 3, 9));
  EXPECT_TRUE(e.Remove(3));
  EXPECT_FALSE(e.Remove(3));
  EXPECT_FALSE(TypeEnsembleCardinal().Remove(3));
  e.Intersect({9, 8, 1, 1});
  EXPECT_THAT(e.Items(), ElementsAre(1, 9));
  e.AddNotSorted({7, 2, 7});
  EXPECT_THAT(e.Items(), ElementsAre(1, 2, 7, 9));
}

// With three elements, (-2, 0) runs from position 1 to the end and gives 2, 3; (0, -1) stops
// before the last. A start past the end of the range gives nothing. The filter applies after the
// range is cut.
TEST(TypeEnsembleCardinal, SelectionsByRangeAndFilter) {
  const TypeEnsembleCardinal e = Ens({1, 2, 3});
  EXPECT_THAT(e.GetItems(-2, 0), ElementsAre(2, 3));
  EXPECT_THAT(e.GetItems(), ElementsAre(1, 2, 3));
  EXPECT_THAT(e.GetItems(0, -1), ElementsAre(1, 2));
  EXPECT_THAT(e.GetItems(2, 1), IsEmpty());
  const auto impairs = [](uint32_t x) { return x % 2 == 1; };
  EXPECT_THAT(e.GetItems(impairs), ElementsAre(1, 3));
  EXPECT_THAT(e.Extract(1, 0, impairs).Items(), ElementsAre(3));
  EXPECT_THAT(e.Extract().Items(), ElementsAre(1, 2, 3));
}

TEST(TypeEnsembleCardinal, QueriesAndChecks) {
  const TypeEnsembleCardinal e = Ens({10, 20, 30});
  EXPECT_TRUE(e.IsEqual({10, 20, 30}));
  // The comparison with a list is element by element, so the same values in another order are not
  // equal.
  EXPECT_FALSE(e.IsEqual({30, 20, 10}));
  EXPECT_TRUE(e.Intersects({5, 30}));
  EXPECT_FALSE(e.Intersects(Ens({5, 25})));
  // For three elements the valid positions run from -3 to 2; 3 and -4 are the first ones outside.
  EXPECT_EQ(e.GetValChecked(-1), 30u);
  EXPECT_THROW(e.GetValChecked(3), ERangeError);
  EXPECT_THROW(e.GetValChecked(-4), ERangeError);
  int32_t p;
  EXPECT_TRUE(e.FindPos(20, p));
  EXPECT_EQ(p, 1);
}

TEST(TypeEnsembleCardinal, DeleteAndGrow) {
  TypeEnsembleCardinal e = Ens({1, 2, 3, 4, 5});
  EXPECT_EQ(e.Delete(-1), 5u);
  // The end is excluded: positions 1 and 2 go, the values 2 and 3.
  e.Delete(1, 3);
  EXPECT_THAT(e.Items(), ElementsAre(1, 4));
  e.Delete(1, 1);
  EXPECT_THAT(e.Items(), ElementsAre(1, 4));
  // Grow sets the count, and a smaller one cuts the tail.
  e.Grow(1);
  EXPECT_THAT(e.Items(), ElementsAre(1));
  // An end of 0 stands for the end of the set, so this empties it, whereas (1, 1) above removed
  // nothing.
  e.Delete(0, 0);
  EXPECT_EQ(e.Count(), 0);
}

TEST(TypeEnsembleCardinal, CopyIsSnapshot) {
  TypeEnsembleCardinal a = Ens({1, 2, 3});
  TypeEnsembleCardinal b = a;
  std::vector<uint32_t> vus;
  // The loop goes over the state it began with: it sees 1, 2, 3 and none of the values added on
  // the way, although the set itself ends as 101, 102, 103.
  for (const uint32_t x : a) {
    vus.push_back(x);
    a.Remove(x);
    a.Add(x + 100);
  }
  EXPECT_THAT(vus, ElementsAre(1, 2, 3));
  EXPECT_THAT(a.Items(), ElementsAre(101, 102, 103));
  EXPECT_THAT(b.Items(), ElementsAre(1, 2, 3));
  b.Clear();
  b.Add(7);
  EXPECT_THAT(a.Items(), ElementsAre(101, 102, 103));

  vus.clear();
  for (const uint32_t x : a.Rev()) vus.push_back(x);
  EXPECT_THAT(vus, ElementsAre(103, 102, 101));
}

// The first addition reserves 8 places; the ninth value needs more and half the count is added: 8
// + 4 = 12.
TEST(TypeEnsembleCardinal, AddGrowsLikeLists) {
  TypeEnsembleCardinal e;
  e.Add(1);
  EXPECT_EQ(e.Capacite(), 8);
  for (uint32_t i = 2; i <= 9; ++i) e.Add(i);
  EXPECT_EQ(e.Capacite(), 12);
}

}  // namespace
}  // namespace calvane
