#include <gtest/gtest.h>

#include "foundation/collections/Mapping.h"
#include "foundation/collections/MappingCardinalCardinal.h"
#include "foundation/collections/MappingCardinalEnsembleCardinal.h"
#include "foundation/collections/MappingCardinalInteger.h"
#include "foundation/collections/MappingCardinalListeCardinal.h"
#include "foundation/collections/MappingIntegerInteger.h"
#include "foundation/collections/MappingStringCardinal.h"
#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/temps/MappingCardinalDomaine.h"

namespace calvane {
namespace {

template <class It>
std::vector<typename It::TypeCourant> Tout(It AIterateur) {
  std::vector<typename It::TypeCourant> elements;
  for (const auto& e : AIterateur) elements.push_back(e);
  return elements;
}

TEST(Mapping, KeysInOrderBothWays) {
  MappingCardinalInteger m;
  m.Init(false);
  for (uint32_t k : {5u, 1u, 3u}) m.SetValue(k, static_cast<int32_t>(k) * 10);
  EXPECT_EQ(Tout(m.Keys()), (std::vector<uint32_t>{1, 3, 5}));
  EXPECT_EQ(Tout(m.Keys(false, true)), (std::vector<uint32_t>{5, 3, 1}));
  EXPECT_EQ(Tout(m.Values()), (std::vector<int32_t>{10, 30, 50}));
  MappingCardinalInteger vide;
  vide.Init(true);
  EXPECT_TRUE(Tout(vide.Keys()).empty());
  EXPECT_TRUE(Tout(vide.Keys(true, true)).empty());
}

TEST(Mapping, DeletedSlotIsReused) {
  MappingCardinalInteger m;
  m.Init(false);
  for (uint32_t k : {5u, 1u, 3u}) m.SetValue(k, 1);
  m.DelKey(3);
  EXPECT_EQ(m.Count(), 2);
  m.SetValue(7, 1);
  EXPECT_EQ(m.NombreSlots(), 3);
  EXPECT_EQ(Tout(m.Keys()), (std::vector<uint32_t>{1, 5, 7}));
  m.DelKey(42);
  EXPECT_EQ(m.Count(), 3);
}

TEST(Mapping, MissingKeyGivesTheEmptyValue) {
  MappingCardinalListeCardinal m;
  m.Init(false);
  EXPECT_EQ(m.GetValue(9).Count(), 0);
  TypeListeCardinal liste;
  liste.Append(4);
  EXPECT_FALSE(m.TryGetValue(9, liste));
  EXPECT_EQ(liste.Count(), 1);
  MappingCardinalInteger n;
  EXPECT_EQ(n.GetValue(9), 0);
}

TEST(Mapping, InverseLookupOrdersByValueThenKey) {
  MappingCardinalInteger m;
  m.Init(true);
  m.SetValue(1, 30);
  m.SetValue(2, 10);
  m.SetValue(3, 20);
  EXPECT_EQ(Tout(m.Keys(true)), (std::vector<uint32_t>{2, 3, 1}));
  m.SetValue(2, 40);  // the entry moves in the value index
  EXPECT_EQ(Tout(m.Keys(true)), (std::vector<uint32_t>{3, 1, 2}));
  m.DelKey(1);
  EXPECT_EQ(Tout(m.Keys(true, true)), (std::vector<uint32_t>{2, 3}));
  MappingCardinalInteger sans;
  sans.Init(false);
  sans.SetValue(1, 30);
  sans.SetValue(2, 10);
  EXPECT_EQ(Tout(sans.Keys(true)), (std::vector<uint32_t>{1, 2}));
}

TEST(Mapping, CopiesAndEnumerationsAreSnapshots) {
  MappingCardinalInteger m;
  m.Init(true);
  m.SetValue(1, 1);
  m.SetValue(2, 2);
  const MappingCardinalInteger copie = m;
  auto cles = m.Keys();
  m.SetValue(0, 5);
  m.DelKey(2);
  EXPECT_EQ(Tout(cles), (std::vector<uint32_t>{1, 2}));
  EXPECT_EQ(copie.Count(), 2);
  EXPECT_EQ(copie.GetValue(2), 2);
  MappingCardinalInteger independant;
  independant.Assign(m);
  m.SetValue(1, 99);
  EXPECT_EQ(independant.GetValue(1), 1);
  EXPECT_TRUE(independant.LookupInverse());
}

TEST(Mapping, ListValuesCompareByCountFirst) {
  TypeListeCardinal courte, longue;
  courte.Append(9);
  longue.Append({1, 1});
  EXPECT_EQ(TOrdreMapping<TypeListeCardinal>::Comparer(courte, longue), -1);
  MappingCardinalListeCardinal m;
  m.Init(true);
  m.SetValue(1, longue);
  m.SetValue(2, courte);
  EXPECT_EQ(Tout(m.Keys(true)), (std::vector<uint32_t>{2, 1}));
}

TEST(Mapping, SetValuedMappingAddsToTheKeysSet) {
  MappingCardinalEnsembleCardinal m;
  m.Init(false);
  m.AddTo(4, 7);
  m.AddTo(4, 3);
  EXPECT_EQ(m.GetValue(4).Items(), (std::vector<uint32_t>{3, 7}));
  m.AddTo(5, 3);
  m.AddTo(5, 3);
  EXPECT_EQ(m.GetValue(5).Items(), std::vector<uint32_t>{3});
  // Reading an absent key adds nothing.
  EXPECT_EQ(m.GetValue(6).Count(), 0);
  EXPECT_FALSE(m.HasKey(6));
  EXPECT_EQ(m.Count(), 2);
}

TEST(Mapping, SetValuedCopyKeepsItsSetsAndSlotsGrowByTen) {
  MappingCardinalEnsembleCardinal m;
  m.Init(true);
  m.AddTo(1, 9);
  MappingCardinalEnsembleCardinal copie = m;
  m.AddTo(1, 4);
  m.AddTo(2, 4);
  EXPECT_EQ(copie.GetValue(1).Items(), std::vector<uint32_t>{9});
  EXPECT_FALSE(copie.HasKey(2));
  EXPECT_EQ(m.GetValue(1).Items(), (std::vector<uint32_t>{4, 9}));
  // Fewer items first in the value order.
  EXPECT_EQ(Tout(m.Keys(true)), (std::vector<uint32_t>{2, 1}));
  for (uint32_t clef = 3; clef <= 11; ++clef) m.AddTo(clef, clef);
  EXPECT_EQ(m.Count(), 11);
  EXPECT_EQ(m.CapaciteSlots(), 20);
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

TEST(Mapping, KeyOfIndexAndHasKey) {
  MappingIntegerInteger m;
  m.Init(true);
  m.SetValue(-5, 30);
  m.SetValue(7, 10);
  m.SetValue(2, 20);
  EXPECT_TRUE(m.HasKey(-5));
  EXPECT_FALSE(m.HasKey(3));
  EXPECT_EQ(m.KeyOfIndex(0), -5);
  EXPECT_EQ(m.KeyOfIndex(2), 7);
  EXPECT_EQ(m.KeyOfIndex(0, true), 7);
  EXPECT_THROW(m.KeyOfIndex(3), ERangeError);
  std::vector<int32_t> inverses;
  for (int32_t c : m.Keys(false, true)) inverses.push_back(c);
  EXPECT_EQ(inverses, (std::vector<int32_t>{7, 2, -5}));
}

// Week sets keep the order of insertion in the value index; removing or
// replacing one takes out its own entry, not the one a search would land on.
TEST(Mapping, WeekSetValuesWithAValueIndex) {
  MappingCardinalDomaine m;
  m.Init(true);
  TypeDomaine a, b, c;
  a.AjouterSemaine(1);
  b.AjouterSemaine(2);
  c.AjouterSemaine(3);
  m.SetValue(30, a);
  m.SetValue(10, b);
  m.SetValue(20, c);
  m.DelKey(10);
  std::vector<uint32_t> parValeur;
  for (uint32_t k : m.Keys(true)) parValeur.push_back(k);
  EXPECT_EQ(parValeur, (std::vector<uint32_t>{30, 20}));
  m.SetValue(30, b);
  parValeur.clear();
  for (uint32_t k : m.Keys(true)) parValeur.push_back(k);
  EXPECT_EQ(parValeur, (std::vector<uint32_t>{20, 30}));
  EXPECT_EQ(m.GetValue(30), b);
  EXPECT_TRUE(m.GetValue(10).EstVide());
}

TEST(Mapping, CardinalValuesInReverseValueOrder) {
  MappingCardinalCardinal m;
  m.Init(true);
  m.SetValue(1, 300);
  m.SetValue(2, 100);
  m.SetValue(3, 200);
  std::vector<uint32_t> valeurs;
  for (uint32_t v : m.Values(true, true)) valeurs.push_back(v);
  EXPECT_EQ(valeurs, (std::vector<uint32_t>{300, 200, 100}));
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

TEST(MappingStringCardinal, KeysInCodeUnitOrderBothWays) {
  MappingStringCardinal m;
  m.Init(false);
  m.SetValue("b", 1);
  m.SetValue("a", 2);
  m.SetValue("B", 3);
  m.SetValue("\xC3\xA9", 4);  // é sorts after every ASCII letter
  m.SetValue("ab", 5);        // a proper prefix sorts first
  EXPECT_EQ(Tout(m.Keys()), (std::vector<std::string>{"B", "a", "ab", "b", "\xC3\xA9"}));
  EXPECT_EQ(Tout(m.Keys(false, true)), (std::vector<std::string>{"\xC3\xA9", "b", "ab", "a", "B"}));
  MappingStringCardinal vide;
  vide.Init(true);
  EXPECT_FALSE(vide.Keys().MoveNext());
  EXPECT_FALSE(vide.Keys(false, true).MoveNext());
}

TEST(MappingStringCardinal, MissingKeyAndZeroValueBothGiveZero) {
  MappingStringCardinal m;
  m.Init(true);
  m.SetValue("zero", 0);
  EXPECT_EQ(m.GetValue("zero"), 0u);
  EXPECT_EQ(m.GetValue("absente"), 0u);
  m.SetValue("zero", 7);
  EXPECT_EQ(m.Count(), 1);
  EXPECT_EQ(m.GetValue("zero"), 7u);
}

TEST(MappingStringCardinal, ValueIndexOrdersByValueThenKey) {
  MappingStringCardinal m;
  m.Init(true);
  m.SetValue("c", 2);
  m.SetValue("a", 2);
  m.SetValue("b", 1);
  EXPECT_EQ(Tout(m.Keys(true)), (std::vector<std::string>{"b", "a", "c"}));
  m.SetValue("b", 3);
  EXPECT_EQ(Tout(m.Keys(true)), (std::vector<std::string>{"a", "c", "b"}));
  EXPECT_EQ(Tout(m.Values(true, true)), (std::vector<uint32_t>{3, 2, 2}));
}

TEST(MappingStringCardinal, SlotsAndKeyIndexGrowByTen) {
  MappingStringCardinal m;
  m.Init(false);
  std::vector<int32_t> slots, index;
  for (int i = 0; i < 11; ++i) {
    m.SetValue("k" + std::to_string(100 + i), static_cast<uint32_t>(i));
    slots.push_back(m.CapaciteSlots());
    index.push_back(m.CapaciteIndexParCle());
  }
  const std::vector<int32_t> attendu{10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 20};
  EXPECT_EQ(slots, attendu);
  EXPECT_EQ(index, attendu);
  EXPECT_EQ(m.Count(), 11);
}

TEST(MappingStringCardinal, EarlierCopyKeepsItsContents) {
  MappingStringCardinal m;
  m.Init(true);
  m.SetValue("x", 1);
  const MappingStringCardinal copie = m;
  m.SetValue("x", 9);
  m.SetValue("y", 2);
  EXPECT_EQ(copie.Count(), 1);
  EXPECT_EQ(copie.GetValue("x"), 1u);
  EXPECT_FALSE(copie.HasKey("y"));
  EXPECT_EQ(Tout(copie.Keys(true)), (std::vector<std::string>{"x"}));
}

}  // namespace
}  // namespace calvane
