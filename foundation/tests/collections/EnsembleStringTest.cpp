/*
 * Checks the set of texts, kept distinct and in the order of their UTF-16 units, although the
 * texts are held as UTF-8. Tables of small sets verify the operators and the relations between
 * their results. The other tests cover positions counted from the end, the checked access and its
 * message, and lists given in any order. A copy or an enumeration keeps its own state when the set
 * changes afterwards.
 */
#include <gtest/gtest.h>

#include "foundation/collections/EnsembleString.h"
#include "foundation/erreurs/ExceptionsStandard.h"

namespace calvane {
namespace {

using Tableau = TypeEnsembleString::TypeTableau;

TEST(EnsembleString, AddKeepsOneOfEachInOrdinalOrder) {
  TypeEnsembleString ensemble;
  EXPECT_TRUE(ensemble.Add("b"));
  EXPECT_TRUE(ensemble.Add("a"));
  EXPECT_FALSE(ensemble.Add("b"));
  EXPECT_EQ(ensemble.Items(), (Tableau{"a", "b"}));
  // Upper case sorts before lower case; a beginning before what it begins.
  ensemble.Assign({"a", "B", "ab", "é", "\xF0\x9F\x98\x80", "\xEF\xBC\xA1"});
  // A character beyond the 16-bit plane takes surrogates, which sort before U+FF21.
  EXPECT_EQ(ensemble.Items(), (Tableau{"B", "a", "ab", "é", "\xF0\x9F\x98\x80", "\xEF\xBC\xA1"}));
  // The match is exact: "a" is in the set, yet "A" is not found.
  EXPECT_TRUE(ensemble.Contains("ab"));
  EXPECT_FALSE(ensemble.Contains("A"));
  EXPECT_FALSE(TypeEnsembleString().Contains(""));
}

// The last row has no shared text and the two sets alternate, which makes a merge switch sides
// repeatedly.
TEST(EnsembleString, SetAlgebraAndInclusion) {
  struct TCas {
    Tableau A, B, Union, Difference, Intersection, Symetrique;
  };
  for (const TCas& cas : {
           TCas{{"a", "b"}, {"b", "c"}, {"a", "b", "c"}, {"a"}, {"b"}, {"a", "c"}},
           TCas{{}, {"x"}, {"x"}, {}, {}, {"x"}},
           TCas{{"a", "c", "e"}, {"a", "c", "e"}, {"a", "c", "e"}, {}, {"a", "c", "e"}, {}},
           TCas{{"a", "d"},
                {"b", "c", "e"},
                {"a", "b", "c", "d", "e"},
                {"a", "d"},
                {},
                {"a", "b", "c", "d", "e"}},
       }) {
    TypeEnsembleString a;
    a.Assign(cas.A);
    TypeEnsembleString b;
    b.Assign(cas.B);
    EXPECT_EQ((a + b).Items(), cas.Union);
    EXPECT_EQ((a - b).Items(), cas.Difference);
    EXPECT_EQ((a * b).Items(), cas.Intersection);
    EXPECT_EQ((a ^ b).Items(), cas.Symetrique);
    // These relations hold whatever the operands: an intersection is included in each side, and
    // each side in the union.
    EXPECT_EQ(a * b <= a, true);
    EXPECT_EQ(a <= a + b, true);
    EXPECT_EQ(a.Intersects(b), !cas.Intersection.empty());
  }
  TypeEnsembleString petit{"b"};
  TypeEnsembleString grand{"a", "b", "c"};
  EXPECT_TRUE(petit < grand);
  EXPECT_TRUE(grand > petit);
  EXPECT_FALSE(grand <= petit);
  EXPECT_FALSE(TypeEnsembleString{"z"} <= grand);
  EXPECT_FALSE(grand < grand);
  EXPECT_TRUE(grand >= grand);
}

// With different counts the result is their difference, 3 - 5 = -2, so callers should rely on its
// sign. With equal counts the first differing text gives 1 or -1.
TEST(EnsembleString, CompareTotalCountsFirstThenElements) {
  EXPECT_EQ(TypeEnsembleString::CompareTotal({"a", "b", "c"}, {"a", "b", "c", "d", "e"}), -2);
  EXPECT_EQ(TypeEnsembleString::CompareTotal({"a", "c"}, {"a", "b"}), 1);
  EXPECT_EQ(TypeEnsembleString::CompareTotal({"a", "b"}, {"a", "c"}), -1);
  EXPECT_EQ(TypeEnsembleString::CompareTotal({"a"}, {"a"}), 0);
  EXPECT_TRUE((TypeEnsembleString{"a"} == TypeEnsembleString{"a"}));
}

TEST(EnsembleString, PositionsCountFromTheEndAndAreChecked) {
  TypeEnsembleString ensemble{"a", "b", "c", "d"};
  EXPECT_EQ(ensemble[-1], "d");
  // Four elements allow positions -4 to 3; these are the first ones outside on each side.
  for (const int32_t dehors : {4, -5}) {
    try {
      (void)ensemble[dehors];
      // Reached only if the access did not throw. The try block is used rather than EXPECT_THROW
      // because the message is checked too.
      ADD_FAILURE() << dehors;
    } catch (const ERangeError& erreur) {
      EXPECT_EQ(erreur.Message(), "Erreur de vérification d'étendue") << dehors;
    }
  }
  // From 1 to the end (0): all but the first.
  EXPECT_EQ(ensemble.GetItems(1, 0), (Tableau{"b", "c", "d"}));
  EXPECT_TRUE(ensemble.GetItems(2, 2).empty());
  EXPECT_EQ(ensemble.GetItems([](const std::string& A) { return A != "b"; }),
            (Tableau{"a", "c", "d"}));
  // -2 becomes position 2 of 4, and the end of 0 means the end of the set.
  EXPECT_EQ(ensemble.Extract(-2, 0).Items(), (Tableau{"c", "d"}));
  ensemble.Delete(-1);
  EXPECT_EQ(ensemble.Items(), (Tableau{"a", "b", "c"}));
  // The end is excluded: positions 0 and 1 go and "c" stays.
  ensemble.Delete(0, 2);
  EXPECT_EQ(ensemble.Items(), (Tableau{"c"}));
  // With one element left, the range starts and ends at 1 and removes nothing.
  ensemble.Delete(1, 1);
  EXPECT_EQ(ensemble.Count(), 1);
  EXPECT_TRUE(ensemble.Remove("c"));
  EXPECT_FALSE(ensemble.Remove("c"));
}

TEST(EnsembleString, ACopyChangesAloneAndEnumerationsSeeTheirOwnState) {
  TypeEnsembleString original{"a", "b"};
  TypeEnsembleString copie = original;
  copie.Add("c");
  copie.Delete(0);
  EXPECT_EQ(original.Items(), (Tableau{"a", "b"}));
  EXPECT_EQ(copie.Items(), (Tableau{"b", "c"}));
  // Taken before the addition of "0", this enumerator must give a and b alone; the reverse one,
  // taken after it, gives the three.
  auto iterateur = original.GetEnumerator();
  original.Add("0");
  Tableau vus;
  while (iterateur.MoveNext()) vus.push_back(iterateur.Current());
  EXPECT_EQ(vus, (Tableau{"a", "b"}));
  Tableau inverses;
  for (auto rev = original.Rev(); rev.MoveNext();) inverses.push_back(rev.Current());
  EXPECT_EQ(inverses, (Tableau{"b", "a", "0"}));
  EXPECT_EQ(original._ItemsByRef()->size(), 3u);
}

// The count answered is that of real additions: "b" was there already, so 2. Texts absent from the
// set, such as "zz", are ignored by Remove.
TEST(EnsembleString, ListsOfTextsAddRemoveAndIntersect) {
  TypeEnsembleString ensemble{"b"};
  EXPECT_EQ(ensemble.Add(TypeEnsembleString{"a", "b", "c"}), 2);
  ensemble.Remove(Tableau{"a", "zz"});
  EXPECT_TRUE(ensemble.IsEqual({"b", "c"}));
  ensemble.AddNotSorted({"z", "d", "d"});
  EXPECT_EQ(ensemble.Items(), (Tableau{"b", "c", "d", "z"}));
  ensemble.Intersect(Tableau{"z", "c", "q"});
  EXPECT_EQ(ensemble.Items(), (Tableau{"c", "z"}));
  EXPECT_TRUE(ensemble.Intersects(Tableau{"q", "z"}));
  // A count below the present one cuts the tail: "z" goes.
  ensemble.Grow(1);
  EXPECT_EQ(ensemble.Items(), (Tableau{"c"}));
  ensemble.Clear();
  EXPECT_EQ(ensemble.Count(), 0);
}

}  // namespace
}  // namespace calvane
