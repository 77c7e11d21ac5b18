/*
 * Checks a stable merge sort against std::stable_sort and against exact expectations for ranges,
 * run lengths, buffer sizes and comparison counts. Rows carry a key and their starting position,
 * so a lost stability shows up as an inequality although the comparer reads the key alone. Keys
 * come from generators with fixed seeds, so a failing size and shape can be reproduced. The last
 * two tests use comparers that throw or answer at random, and check that the array still holds the
 * same elements.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "foundation/collections/MergeSort.h"
#include "foundation/erreurs/ExceptionsStandard.h"

namespace calvane {
namespace {

struct Ligne {
  int32_t Cle;
  int32_t Ordre;  // position before the sort
  bool operator==(const Ligne&) const = default;
};

int32_t ComparerCles(const Ligne& ALigne1, const Ligne& ALigne2) {
  return ALigne1.Cle < ALigne2.Cle ? -1 : (ALigne1.Cle > ALigne2.Cle ? 1 : 0);
}

std::vector<Ligne> Numeroter(const std::vector<int32_t>& ACles) {
  std::vector<Ligne> lignes;
  for (size_t i = 0; i < ACles.size(); ++i) lignes.push_back({ACles[i], static_cast<int32_t>(i)});
  return lignes;
}

// Shapes of input that take the different paths: random keys with many equal,
// runs ascending and descending, sawtooth, nearly sorted.
std::vector<int32_t> Cles(int AForme, int32_t ATaille, std::mt19937& AAlea) {
  std::vector<int32_t> cles(ATaille);
  for (int32_t i = 0; i < ATaille; ++i) {
    switch (AForme) {
      case 0:
        cles[i] = static_cast<int32_t>(AAlea() % 10);
        break;
      case 1:
        cles[i] = static_cast<int32_t>(AAlea() % 100000);
        break;
      case 2:
        // Runs of 50 alternate in direction: i = 0..49 gives 50 down to 1, i = 50..99 gives 0 up
        // to 49, then the descent starts again.
        cles[i] = (i / 50) % 2 ? i % 50 : 50 - i % 50;
        break;
      case 3:
        cles[i] = i % 37;
        break;
      default:
        // About one key in twenty is random; the others climb in groups of three equal keys (i =
        // 3, 4 and 5 give 1), so stability counts here too.
        cles[i] = AAlea() % 20 == 0 ? static_cast<int32_t>(AAlea() % 1000) : i / 3;
        break;
    }
  }
  return cles;
}

TEST(TMergeSort, KeepsEqualKeysInTheirOrder) {
  std::mt19937 alea(2024);
  for (const int32_t taille : {0, 1, 2, 5, 31, 32, 33, 64, 65, 257, 1000, 5000, 100000}) {
    for (int forme = 0; forme < 5; ++forme) {
      // One generator serves every size and shape in turn, so adding or reordering cases changes
      // the random keys of the later ones.
      std::vector<Ligne> lignes = Numeroter(Cles(forme, taille, alea));
      std::vector<Ligne> attendu = lignes;
      std::stable_sort(attendu.begin(), attendu.end(),
                       [](const Ligne& x, const Ligne& y) { return x.Cle < y.Cle; });
      TMergeSort<Ligne>::Sort(lignes, ComparerCles);
      ASSERT_EQ(lignes, attendu) << "taille " << taille << ", forme " << forme;
    }
  }
}

TEST(TMergeSort, SortsOnlyTheRangeAsked) {
  std::vector<Ligne> lignes = Numeroter({9, 8, 3, 1, 2, 0, 7});
  // The upper bound is exclusive: positions 2, 3 and 4 (keys 3, 1, 2) are sorted, and the 0 at
  // position 5 stays although it is smaller.
  TMergeSort<Ligne>::SortRange(lignes, ComparerCles, 2, 5);
  std::vector<int32_t> cles;
  for (const Ligne& l : lignes) cles.push_back(l.Cle);
  EXPECT_THAT(cles, ::testing::ElementsAre(9, 8, 1, 2, 3, 0, 7));
}

TEST(TMergeSort, RefusesInvalidRanges) {
  std::vector<Ligne> lignes = Numeroter({3, 2, 1});
  struct Cas {
    int32_t lo, hi;
    const char* message;
  };
  // The last case breaks two rules at once, with reversed bounds and a negative start; its message
  // shows that the order of the bounds is checked first.
  const Cas cas[] = {
      {2, 1, "fromIndex > toIndex"},
      {-1, 2, "fromIndex < 0"},
      {0, 4, "toIndex > arrayLen"},  // last position + 2
      {-2, -3, "fromIndex > toIndex"},
  };
  for (const Cas& c : cas) {
    try {
      TMergeSort<Ligne>::SortRange(lignes, ComparerCles, c.lo, c.hi);
      ADD_FAILURE() << c.message;
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), c.message);
      // Comparing descriptor addresses demands Exception itself, where the catch alone would also
      // accept a descendant.
      EXPECT_EQ(&e.Classe(), &Exception::ClasseStatique());
    }
  }
  TMergeSort<Ligne>::SortRange(lignes, ComparerCles, 0, 3);  // last position + 1
  EXPECT_EQ(lignes.front().Cle, 1);
}

TEST(TMergeSort, MinimumRunLength) {
  struct Cas {
    int32_t taille, minimum;
  };
  // The values fit halving until the size is below 32, then adding one if a set bit was dropped:
  // 1000 goes 500, 250, 125, 62, 31 and drops a bit at 125, giving 32.
  for (const Cas& c : {Cas{32, 16}, Cas{33, 17}, Cas{65, 17}, Cas{64, 16}, Cas{1000, 32},
                       Cas{1024, 16}, Cas{1025, 17}}) {
    EXPECT_EQ(TMergeSortOutils::MinRunLength(c.taille), c.minimum) << c.taille;
  }
}

TEST(TMergeSort, MergeBufferAbove256IsNextPowerOfTwo) {
  EXPECT_EQ(TMergeSortOutils::TailleTamponFusion(10), 256u);
  EXPECT_EQ(TMergeSortOutils::TailleTamponFusion(256), 256u);
  EXPECT_EQ(TMergeSortOutils::TailleTamponFusion(257), 512u);
  EXPECT_EQ(TMergeSortOutils::TailleTamponFusion(300), 512u);
  // An exact power of two above 256 still moves up to the next one, whereas 256 itself stays at
  // the minimum.
  EXPECT_EQ(TMergeSortOutils::TailleTamponFusion(512), 1024u);
}

TEST(TMergeSort, OrderedInputTakesOnePass) {
  for (const bool croissant : {true, false}) {
    std::vector<int32_t> valeurs(1000);
    for (int32_t i = 0; i < 1000; ++i) valeurs[i] = croissant ? i : 1000 - i;
    int32_t comparaisons = 0;
    TMergeSort<int32_t>::Sort(valeurs, [&](int32_t x, int32_t y) {
      ++comparaisons;
      return x - y;
    });
    EXPECT_TRUE(std::is_sorted(valeurs.begin(), valeurs.end()));
    // 999 is one comparison per neighbouring pair of 1000 values, so the descending input must be
    // recognised as a single run as well.
    EXPECT_EQ(comparaisons, 999) << croissant;
  }
}

TEST(TMergeSort, FailingComparisonLeavesTheSameElements) {
  std::mt19937 alea(5);
  std::vector<int32_t> origine(3000);
  for (auto& v : origine) v = static_cast<int32_t>(alea() % 500);
  std::vector<int32_t> trie = origine;
  std::sort(trie.begin(), trie.end());
  // A limit has to stay below the number of comparisons a full sort makes; otherwise nothing is
  // thrown and the expectation fails.
  for (int32_t limite : {5, 100, 2000, 9000, 15000, 25000}) {
    std::vector<int32_t> valeurs = origine;
    int32_t comparaisons = 0;
    EXPECT_THROW(TMergeSort<int32_t>::Sort(valeurs,
                                           [&](int32_t x, int32_t y) {
                                             if (++comparaisons == limite) throw EAbort("arrêt");
                                             return x - y;
                                           }),
                 EAbort)
        << limite;
    // Order after the failure is unspecified, so both sides are compared sorted: an element lost
    // or duplicated by an interrupted merge would differ.
    std::sort(valeurs.begin(), valeurs.end());
    EXPECT_EQ(valeurs, trie) << limite;
  }
}

TEST(TMergeSort, InconsistentComparisonKeepsElements) {
  std::mt19937 alea(11);
  std::vector<int32_t> origine(2000);
  for (int32_t i = 0; i < 2000; ++i) origine[i] = i;
  for (int essai = 0; essai < 20; ++essai) {
    std::vector<int32_t> valeurs = origine;
    // Either outcome is accepted, a sort that finishes or the contract message, because random
    // answers need not be detected.
    try {
      TMergeSort<int32_t>::Sort(
          valeurs, [&](int32_t, int32_t) { return static_cast<int32_t>(alea() % 3) - 1; });
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), "Comparison method violates its general contract!");
    }
    std::sort(valeurs.begin(), valeurs.end());
    EXPECT_EQ(valeurs, origine);
  }
}

}  // namespace
}  // namespace calvane
