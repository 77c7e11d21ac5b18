/*
 * Exercises associations from cardinal keys to strings, sets and cardinals. A value equal to the
 * association's default counts as absence, so storing it removes the key and frees its slot for a
 * later one. Walks share one pattern, a first call and then next calls for as long as they return
 * true, either by key or by distinct value. A random run against std::map then covers mixed
 * changes.
 */
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "transport/associations/AssociationsCardinal.h"

namespace calvane {
namespace {

// The elements may come in any order, as in {70000, 3}.
TypeEnsembleCardinal Ensemble(std::initializer_list<uint32_t> AElements) {
  TypeEnsembleCardinal ensemble;
  ensemble.AddNotSorted(AElements);
  return ensemble;
}

TEST(AssociationsCardinalTest, DefaultValueForAnAbsentKeyChangesNothing) {
  auto association = Creer<TAssociationCardinalString>("?", false);
  association->SetValeur(5, "?");
  EXPECT_EQ(association->Nombre(), 0);
  // Not even a slot is taken when the default is stored under an absent key.
  EXPECT_EQ(association->NombreSlots(), 0);
  EXPECT_EQ(association->GetValeur(5), "?");
  association->SetValeur(5, "a");
  association->SetValeur(5, "a");
  EXPECT_EQ(association->Nombre(), 1);
  association->SetValeur(5, "?");
  EXPECT_EQ(association->Nombre(), 0);
  EXPECT_EQ(association->GetValeur(5), "?");
}

TEST(AssociationsCardinalTest, FreedSlotIsReused) {
  auto association = Creer<TAssociationCardinalString>("", false);
  association->SetValeur(1, "un");
  association->SetValeur(2, "deux");
  association->SetValeur(1, "");
  association->SetValeur(3, "trois");
  // Key 3 took the slot left by key 1, so three keys in turn needed only two slots.
  EXPECT_EQ(association->NombreSlots(), 2);
  EXPECT_EQ(association->Nombre(), 2);
  EXPECT_EQ(association->GetValeur(3), "trois");
  EXPECT_EQ(association->GetValeur(2), "deux");
}

TEST(AssociationsCardinalTest, IteratesByKeyAsUnsignedNumbers) {
  auto association = Creer<TAssociationCardinalString>("", false);
  // The two largest keys would be negative as signed numbers and would then come first; the
  // expected order puts them last.
  for (uint32_t cle : {0xFFFFFFF0u, 7u, 0x80000000u, 1u}) association->SetValeur(cle, "v");
  std::vector<uint32_t> cles;
  uint32_t cle = 0;
  std::string valeur;
  for (bool encore = association->PremierParCle(cle, valeur); encore;
       encore = association->SuivantParCle(cle, valeur))
    cles.push_back(cle);
  EXPECT_EQ(cles, (std::vector<uint32_t>{1, 7, 0x80000000u, 0xFFFFFFF0u}));
}

TEST(AssociationsCardinalTest, DistinctValuesInValueOrder) {
  auto association = Creer<TAssociationCardinalString>("", true);
  association->SetValeur(1, "poire");
  association->SetValeur(2, "abricot");
  association->SetValeur(3, "poire");
  association->SetValeur(4, "melon");
  // Key 2 was the only holder of "abricot", so that value must vanish from the walk. "poire" is
  // held by keys 1 and 3 yet appears once.
  association->SetValeur(2, "zeste");
  std::vector<std::string> valeurs;
  std::string valeur;
  for (bool encore = association->PremiereValeur(valeur); encore;
       encore = association->ValeurSuivante(valeur))
    valeurs.push_back(valeur);
  EXPECT_EQ(valeurs, (std::vector<std::string>{"melon", "poire", "zeste"}));
}

TEST(AssociationsCardinalTest, SetsUniteAndOrderByTheirLowestDifference) {
  auto association = Creer<TAssociationCardinalSet>();
  // Uniting nothing with an absent key gives the empty default, so no entry is created.
  association->AjouterValeur(3, TypeSet256());
  EXPECT_EQ(association->Nombre(), 0);
  association->AjouterValeur(3, TypeSet256{1, 200});
  association->AjouterValeur(3, TypeSet256{5});
  EXPECT_EQ(association->GetValeur(3), (TypeSet256{1, 5, 200}));
  EXPECT_EQ(association->GetValeur(4), TypeSet256());

  auto indexee = Creer<TAssociationCardinalSet>(TypeSet256(), true, false, true);
  indexee->SetValeur(1, TypeSet256{4});
  indexee->SetValeur(2, TypeSet256{2, 9});
  indexee->SetValeur(3, TypeSet256{2});
  std::vector<TypeSet256> valeurs;
  TypeSet256 valeur;
  for (bool encore = indexee->PremiereValeur(valeur); encore;
       encore = indexee->ValeurSuivante(valeur))
    valeurs.push_back(valeur);
  // The set holding the lowest element not shared comes first. {2, 9} and {2} differ at 9, so {2,
  // 9} leads; {2} and {4} differ at 2, so {2} leads. A lexicographic order would put {2} before
  // {2, 9}.
  EXPECT_EQ(valeurs, (std::vector<TypeSet256>{TypeSet256{2, 9}, TypeSet256{2}, TypeSet256{4}}));
}

TEST(AssociationsCardinalTest, SetsOfCardinals) {
  auto association = Creer<TAssociationCardinalEnsembleCardinal>();
  association->AjouterValeur(8, TypeEnsembleCardinal());
  EXPECT_EQ(association->Nombre(), 0);
  association->AjouterValeur(8, Ensemble({70000, 3}));
  association->AjouterValeur(8, Ensemble({4}));
  EXPECT_EQ(association->GetValeur(8), Ensemble({3, 4, 70000}));
}

TEST(AssociationsCardinalTest, AgreesWithAMapUnderRandomChanges) {
  auto association = Creer<TAssociationCardinalString>("", true);
  std::map<uint32_t, std::string> modele;
  // The fixed seed repeats the same sequence on each run, so a failure can be reproduced.
  std::mt19937 hasard(7);
  for (int i = 0; i < 3000; ++i) {
    // 3000 changes over 200 keys force many overwrites and removals; about one draw in four is the
    // empty default, which removes the key.
    uint32_t cle = hasard() % 200;
    std::string valeur =
        hasard() % 4 == 0 ? "" : std::string(1, static_cast<char>('a' + hasard() % 5));
    association->SetValeur(cle, valeur);
    if (valeur.empty())
      modele.erase(cle);
    else
      modele[cle] = valeur;
  }
  // The sizes are compared first, since the loop below would not notice a key that only the
  // association holds.
  ASSERT_EQ(association->Nombre(), static_cast<int32_t>(modele.size()));
  for (const auto& [cle, valeur] : modele) EXPECT_EQ(association->GetValeur(cle), valeur);
  // At most 200 keys live at once, so going over this bound would mean that freed slots were not
  // reused.
  EXPECT_LE(association->NombreSlots(), 200);
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

TEST(AssociationCardinalCardinalTest, StoresEveryValueButTheChosenDefaultAndWalksKeysInOrder) {
  // With this default 0 is an ordinary value that can be stored, and 0xFFFFFFFF is what an absent
  // key returns.
  auto association = Creer<TAssociationCardinalCardinal>(0xFFFFFFFFu);
  association->SetValeur(0xFF00FF, 0);  // black is a value like any other here
  association->SetValeur(7, 70);
  association->SetValeur(3, 30);
  association->SetValeur(7, 71);
  EXPECT_TRUE(association->Contient(0xFF00FF));
  EXPECT_EQ(association->GetValeur(0xFF00FF), 0u);
  EXPECT_FALSE(association->Contient(4));
  EXPECT_EQ(association->GetValeur(4), 0xFFFFFFFFu);
  std::vector<std::pair<uint32_t, uint32_t>> vus;
  uint32_t cle = 0, valeur = 0;
  for (bool encore = association->PremierParCle(cle, valeur); encore;
       encore = association->SuivantParCle(cle, valeur))
    vus.emplace_back(cle, valeur);
  // Key 7 appears once with 71, its second value, and the keys ascend although they were stored in
  // another order.
  EXPECT_EQ(vus, (std::vector<std::pair<uint32_t, uint32_t>>{{3, 30}, {7, 71}, {0xFF00FF, 0}}));
  association->Vider();
  EXPECT_EQ(association->Nombre(), 0);
  EXPECT_FALSE(association->Contient(7));
}

}  // namespace
}  // namespace calvane
