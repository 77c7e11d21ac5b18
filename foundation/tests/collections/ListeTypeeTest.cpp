#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "foundation/collections/ListeCardinal.h"
#include "foundation/collections/ListeInteger.h"
#include "foundation/collections/ListeObjet.h"
#include "foundation/collections/ListeString.h"
#include "foundation/erreurs/ExceptionsStandard.h"

namespace calvane {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

TEST(TypeListe, CopyIsSnapshotUntilWritten) {
  TypeListeCardinal a;
  a.Assign({1, 2, 3});
  TypeListeCardinal b = a;
  b.Append(7);
  EXPECT_THAT(a.Items(), ElementsAre(1, 2, 3));
  EXPECT_THAT(b.Items(), ElementsAre(1, 2, 3, 7));

  a.Clear();
  EXPECT_EQ(a.Count(), 0);
  EXPECT_THAT(b.Items(), ElementsAre(1, 2, 3, 7));

  // Clear keeps the storage; the next write still leaves the copy alone.
  TypeListeCardinal c = b;
  b.Clear();
  b.Append(9);
  EXPECT_THAT(c.Items(), ElementsAre(1, 2, 3, 7));
  EXPECT_THAT(b.Items(), ElementsAre(9));
}

TEST(TypeListe, WritesThroughEveryOperationLeaveCopiesAlone) {
  TypeListeString origine;
  origine.Assign({"c", "a", "b", "a"});
  const std::vector<std::string> attendu = {"c", "a", "b", "a"};
  const std::vector<std::function<void(TypeListeString&)>> ecritures = {
      [](TypeListeString& l) { l.Insert(1, std::string("x")); },
      [](TypeListeString& l) { l.Delete(0); },
      [](TypeListeString& l) { l.Delete(1, 3); },
      [](TypeListeString& l) { l.MovePos(0, 3); },
      [](TypeListeString& l) { l.RemoveAll("a"); },
      [](TypeListeString& l) { l.RemoveOnce("a", true); },
      [](TypeListeString& l) { l.SortInPlace(); },
      [](TypeListeString& l) { l.Grow(2); },
      [](TypeListeString& l) { l.AddNoDup({"z"}); },
      [](TypeListeString& l) {
        l.ApplyIndex({3, 2});
      },
  };
  for (size_t i = 0; i < ecritures.size(); ++i) {
    TypeListeString copie = origine;
    ecritures[i](copie);
    EXPECT_THAT(origine.Items(), ElementsAreArray(attendu)) << "écriture " << i;
  }
}

TEST(TypeListe, AppendGrowsStorageBy8Then12Then18) {
  TypeListeCardinal l;
  EXPECT_EQ(l.Capacite(), 0);
  std::vector<int32_t> capacites;
  for (uint32_t i = 1; i <= 19; ++i) {
    l.Append(i);
    capacites.push_back(l.Capacite());
  }
  EXPECT_EQ(capacites[0], 8);    // 1st
  EXPECT_EQ(capacites[7], 8);    // 8th
  EXPECT_EQ(capacites[8], 12);   // 9th
  EXPECT_EQ(capacites[12], 18);  // 13th
  EXPECT_EQ(capacites[18], 27);  // 19th

  // Assign starts from no storage and goes through the same steps.
  TypeListeCardinal a;
  a.Assign(l.Items());
  EXPECT_EQ(a.Capacite(), 27);
  // Inserting several elements sizes the storage exactly.
  a.Insert(0, {100, 101, 102, 103, 104, 105, 106, 107, 108});
  EXPECT_EQ(a.Capacite(), 28);
}

TEST(TypeListe, IterationRunsOverSnapshot) {
  TypeListeInteger a;
  a.Assign({1, 2, 3});
  std::vector<int32_t> vus;
  for (const int32_t x : a) {
    vus.push_back(x);
    a.Append(x * 10);
  }
  EXPECT_THAT(vus, ElementsAre(1, 2, 3));
  EXPECT_THAT(a.Items(), ElementsAre(1, 2, 3, 10, 20, 30));

  vus.clear();
  for (const int32_t x : a.Rev()) {
    vus.push_back(x);
    a.Delete(0);
  }
  EXPECT_THAT(vus, ElementsAre(30, 20, 10, 3, 2, 1));
  EXPECT_EQ(a.Count(), 0);

  // The enumerator keeps its snapshot after the list is gone.
  auto iteration = [] {
    TypeListeString l;
    l.Assign({"un", "deux"});
    return l.GetEnumerator();
  }();
  std::vector<std::string> textes(iteration.begin(), iteration.end());
  EXPECT_THAT(textes, ElementsAre("un", "deux"));
}

TEST(TypeListe, SearchesAnswerMinusCountPlusOneWhenAbsent) {
  TypeListeCardinal l;
  EXPECT_EQ(l.IndexOf(5), -1);
  EXPECT_EQ(l.LastIndexOf(5), -1);
  l.Assign({5, 6, 5});
  EXPECT_EQ(l.IndexOf(9), -4);
  EXPECT_EQ(l.LastIndexOf(9), -4);
  EXPECT_EQ(l.IndexOf(5), 0);
  EXPECT_EQ(l.IndexOf(5, 1), 2);
  EXPECT_EQ(l.IndexOf(5, -1), 2);
  EXPECT_EQ(l.LastIndexOf(5, 0), 2);  // 0 means the end
  EXPECT_EQ(l.LastIndexOf(5, 2), 0);
  EXPECT_EQ(l.LastIndexOf(5, -1), 0);
  int32_t pos = 0;
  EXPECT_TRUE(l.Find(6, pos));
  EXPECT_EQ(pos, 1);
  EXPECT_FALSE(l.Find(7, pos));
  EXPECT_EQ(pos, -4);
  EXPECT_TRUE(l.Contains(6));
  EXPECT_FALSE(l.Contains(7));
}

TEST(TypeListe, DeleteRanges) {
  struct Cas {
    int32_t debut, apresFin;
    std::vector<uint32_t> attendu;
  };
  const Cas cas[] = {
      {0, 0, {}},               // 0 as end bound means the end
      {2, 2, {0, 1, 2, 3, 4}},  // empty range
      {3, 1, {0, 1, 2, 3, 4}},  // reversed range
      {1, 3, {0, 3, 4}},
      {-2, 0, {0, 1, 2}},  // the last two
      {0, -1, {4}},        // all but the last
      {4, 5, {0, 1, 2, 3}},
  };
  for (const Cas& c : cas) {
    TypeListeCardinal l;
    l.Assign({0, 1, 2, 3, 4});
    l.Delete(c.debut, c.apresFin);
    EXPECT_THAT(l.Items(), ElementsAreArray(c.attendu)) << c.debut << ".." << c.apresFin;
  }
}

TEST(TypeListe, DeleteSinglePositionReturnsElement) {
  TypeListeString l;
  l.Assign({"a", "b", "c"});
  EXPECT_EQ(l.Delete(-1), "c");
  EXPECT_EQ(l.Delete(0), "a");
  EXPECT_THAT(l.Items(), ElementsAre("b"));
  l.Grow(0);
  EXPECT_EQ(l.Count(), 0);
  EXPECT_EQ(l.Capacite(), 0);
}

TEST(TypeListe, DeletePositionsList) {
  TypeListeCardinal l;
  l.Assign({10, 11, 12, 13, 14});
  l.Delete(std::span<const int32_t>());
  EXPECT_THAT(l.Items(), ElementsAre(10, 11, 12, 13, 14));
  l.Delete({0, 2, 4});
  EXPECT_THAT(l.Items(), ElementsAre(11, 13));
}

TEST(TypeListe, RemoveOnceEveryAndAll) {
  TypeListeInteger l;
  l.Assign({1, 2, 1, 3, 1});
  EXPECT_EQ(l.RemoveOnce(1, true), 4);
  EXPECT_EQ(l.RemoveOnce(1, false), 0);
  EXPECT_EQ(l.RemoveOnce(9), -4);
  EXPECT_THAT(l.Items(), ElementsAre(2, 1, 3));

  l.Assign({1, 2, 1, 3, 1});
  l.RemoveEvery({1, 3, 7});
  EXPECT_THAT(l.Items(), ElementsAre(2, 1, 1));

  l.Assign({1, 2, 1, 3, 1});
  EXPECT_EQ(l.RemoveAll(1), 3);
  EXPECT_THAT(l.Items(), ElementsAre(2, 3));
  EXPECT_EQ(l.RemoveAll(9), 0);
}

TEST(TypeListe, GetValCheckedNormalisesAndChecks) {
  TypeListeCardinal l;
  l.Assign({4, 5, 6});
  EXPECT_EQ(l.GetValChecked(-1), 6u);
  EXPECT_EQ(l.GetValChecked(-3), 4u);
  EXPECT_EQ(l.GetValChecked(2), 6u);
  for (const int32_t hors : {3, -4, 100}) {
    EXPECT_THROW(l.GetValChecked(hors), ERangeError) << hors;
  }
  try {
    l.GetValChecked(3);
  } catch (const ERangeError& e) {
    EXPECT_EQ(e.Message(), "Range check error");
  }
  EXPECT_THROW(TypeListeString().GetValChecked(0), ERangeError);
}

TEST(TypeListe, AddNoDupTestsAgainstContentBeforeCall) {
  struct Cas {
    std::vector<uint32_t> liste, argument, attendu;
  };
  const Cas cas[] = {
      {{1}, {3, 1, 3}, {1, 3, 3}},
      {{1, 3}, {3, 1, 3}, {1, 3}},
      {{}, {5, 2}, {2, 5}},
      {{9, 4}, {}, {9, 4}},
      {{7}, {4294967295u, 2}, {7, 2, 4294967295u}},
  };
  for (const Cas& c : cas) {
    TypeListeCardinal l;
    l.Assign(c.liste);
    l.AddNoDup(c.argument);
    EXPECT_THAT(l.Items(), ElementsAreArray(c.attendu));
  }
}

TEST(TypeListe, NaturalOrdersOfElementTypes) {
  TypeListeCardinal c;
  c.Assign({4294967295u, 1});
  c.SortInPlace();
  EXPECT_THAT(c.Items(), ElementsAre(1u, 4294967295u));

  TypeListeInteger i;
  i.Assign({1, -1});
  i.SortInPlace();
  EXPECT_THAT(i.Items(), ElementsAre(-1, 1));

  // UTF-16 order: a character above U+FFFF (a surrogate pair) sorts before
  // U+FF21, although its UTF-8 bytes are greater; case counts.
  TypeListeString s;
  s.Assign({"\xEF\xBC\xA1", "\xF0\x9F\x98\x80", "b", "B", "\xC3\xA9"});
  s.SortInPlace();
  EXPECT_THAT(s.Items(), ElementsAre("B", "b", "\xC3\xA9", "\xF0\x9F\x98\x80", "\xEF\xBC\xA1"));

  int objets[3];
  TypeListeObjet o;
  o.Assign({&objets[2], &objets[0], &objets[1]});
  o.SortInPlace();
  EXPECT_THAT(o.Items(), ElementsAre(&objets[0], &objets[1], &objets[2]));
  EXPECT_EQ(o.IndexOf(&objets[1]), 1);
}

TEST(TypeListe, SortMatchesReferenceOnRandomData) {
  std::mt19937 alea(42);
  for (const int32_t taille : {0, 1, 2, 3, 17, 1000}) {
    std::vector<int32_t> valeurs(taille);
    for (auto& v : valeurs) v = static_cast<int32_t>(alea() % 50) - 25;
    TypeListeInteger l;
    l.Assign(valeurs);
    l.SortInPlace([](const int32_t& x, const int32_t& y) { return y - x; });
    std::sort(valeurs.begin(), valeurs.end(), std::greater<>());
    EXPECT_THAT(l.Items(), ElementsAreArray(valeurs)) << taille;
  }
}

TEST(TypeListe, GetSortThenApplyIndexSorts) {
  TypeListeCardinal l;
  l.Assign({30, 10, 20});
  const std::vector<int32_t> ordre = l.GetSort();
  EXPECT_THAT(ordre, ElementsAre(1, 2, 0));
  EXPECT_THAT(l.Items(), ElementsAre(30, 10, 20));
  l.ApplyIndex(ordre);
  EXPECT_THAT(l.Items(), ElementsAre(10, 20, 30));
  EXPECT_THAT(TypeListeCardinal().GetSort(), IsEmpty());

  TypeListeString s;
  s.Assign({"b", "c", "a"});
  EXPECT_THAT(s.GetSort([](const std::string& x, const std::string& y) { return -x.compare(y); }),
              ElementsAre(1, 0, 2));
}

TEST(TypeListe, InsertAndMove) {
  TypeListeCardinal l;
  l.Assign({1, 2, 3});
  l.Insert(-1, 9u);
  EXPECT_THAT(l.Items(), ElementsAre(1, 2, 9, 3));
  l.Insert(4, {7, 8});
  EXPECT_THAT(l.Items(), ElementsAre(1, 2, 9, 3, 7, 8));
  l.MovePos(0, 3);
  EXPECT_THAT(l.Items(), ElementsAre(2, 9, 3, 1, 7, 8));
  l.MovePos(5, 1);
  EXPECT_THAT(l.Items(), ElementsAre(2, 8, 9, 3, 1, 7));

  // A list inserted into itself is copied out first.
  TypeListeCardinal m;
  m.Assign({1, 2});
  m.Insert(1, m);
  EXPECT_THAT(m.Items(), ElementsAre(1, 1, 2, 2));
  m.Append(m._ItemsByRef());
  EXPECT_THAT(m.Items(), ElementsAre(1, 1, 2, 2, 1, 1, 2, 2));
}

TEST(TypeListe, EqualityConcatenationAndAssign) {
  TypeListeString a, b;
  a.Assign({"x", "y"});
  b.Assign({"x"});
  EXPECT_FALSE(a == b);
  EXPECT_TRUE(a != b);
  b.Append("y");
  EXPECT_TRUE(a == b);
  EXPECT_TRUE(a.IsEqual({"x", "y"}));
  EXPECT_FALSE(a.IsEqual({"x", "Y"}));
  EXPECT_THAT((a + b).Items(), ElementsAre("x", "y", "x", "y"));
  EXPECT_THAT(a.Items(), ElementsAre("x", "y"));

  TypeListeString c;
  c.Assign(a);
  c.Append("z");
  EXPECT_THAT(a.Items(), ElementsAre("x", "y"));

  TypeListeString d;
  d.SetItems(std::vector<std::string>{"p", "q"});
  EXPECT_EQ(d.Count(), 2);
  EXPECT_EQ(d.Capacite(), 2);
  d.Init();
  EXPECT_EQ(d.Capacite(), 0);
  EXPECT_TRUE(d == TypeListeString());
}

}  // namespace
}  // namespace calvane
