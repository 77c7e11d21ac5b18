/*
 * Tests a hash dictionary, the map from keys to sets of weeks built in the same style, an ordered
 * map from numbers to week sets, and a growing list of such pairs. The containers treat an empty
 * week set differently: the hashed one can keep a key with no week left, whereas the ordered one
 * drops it. Capacities are checked exactly, so a change in a growth rule breaks these tests even
 * when the content stays right. The hashed map is also compared with a standard map over many
 * mixed writes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <unordered_map>

#include "schooldata/collections/AssociationCardinalDomaine.h"
#include "schooldata/collections/DomaineParHache.h"
#include "schooldata/ressources/DeuxRessources.h"

namespace calvane {
namespace {

// Builds a week set from a list of week numbers. Repeated or unordered numbers give the same set.
TypeDomaine Semaines(std::initializer_list<int32_t> ASemaines) {
  TypeDomaine domaine;
  for (int32_t semaine : ASemaines) domaine.AjouterSemaine(semaine);
  return domaine;
}

TEST(DictionaryP, CapacitesEtSeuil) {
  struct TCas {
    int32_t Demandee, Obtenue;
  };
  // A request of 0 reserves nothing. Others become a power of two of at least 4: 5 gives 8, and
  // 300 gives 512.
  for (const TCas cas : {TCas{0, 0}, TCas{1, 4}, TCas{4, 4}, TCas{5, 8}, TCas{300, 512}}) {
    TDictionaryP<uint32_t, int32_t> dictionnaire(cas.Demandee);
    EXPECT_EQ(dictionnaire.Capacite(), cas.Obtenue) << cas.Demandee;
  }
  try {
    TDictionaryP<uint32_t, int32_t> negatif(-1);
    FAIL();
  } catch (const EArgumentOutOfRangeException& e) {
    EXPECT_STREQ(e.what(), "Argument hors limites");
  }
  // Doubling before an insertion once the count reaches three quarters.
  TDictionaryP<uint32_t, int32_t> dictionnaire(0);
  std::vector<int32_t> capacites;
  for (uint32_t cle = 1; cle <= 7; ++cle) {
    // Each key is new, so the count rises by one per turn. The fourth insertion finds 3 entries
    // out of 4 and doubles to 8; the seventh finds 6 out of 8 and doubles to 16.
    dictionnaire.BinaryOp(
        cle, [](int32_t, int32_t AValeur) { return AValeur; }, 1);
    capacites.push_back(dictionnaire.Capacite());
  }
  EXPECT_EQ(capacites, (std::vector<int32_t>{4, 4, 4, 8, 8, 8, 16}));
  int32_t valeur = -1;
  EXPECT_FALSE(dictionnaire.TryGetValue(99, valeur));
  // A failed lookup overwrites the output with 0, so the former -1 does not survive.
  EXPECT_EQ(valeur, 0);
}

TEST(DictionaryP, BinaryOpEtNotifications) {
  // Declared outside the scope because the callback writes to it for as long as the dictionary
  // lives.
  std::vector<std::string> journal;
  {
    TDictionaryP<uint32_t, int32_t> dictionnaire(4);
    dictionnaire.SurValeur = [&](const int32_t& AValeur, int32_t AAction) {
      journal.push_back((AAction == 0 ? "+" : "-") + std::to_string(AValeur));
    };
    const auto somme = [](int32_t AGauche, int32_t ADroite) { return AGauche + ADroite; };
    dictionnaire.BinaryOp(7, somme, 3);
    // The key exists, so the stored 3 and the new 4 are combined into 7. The old value is reported
    // as leaving before the new one is reported as entering.
    dictionnaire.BinaryOp(7, somme, 4);
    int32_t valeur = 0;
    EXPECT_TRUE(dictionnaire.TryGetValue(7, valeur));
    EXPECT_EQ(valeur, 7);
    // Clearing reports the remaining value as leaving and gives up the storage, so the capacity
    // returns to 0.
    dictionnaire.Clear();
    EXPECT_EQ(dictionnaire.Count(), 0);
    EXPECT_EQ(dictionnaire.Capacite(), 0);
  }
  // Read after the dictionary is destroyed: destruction after a clear must report nothing more.
  EXPECT_EQ(journal, (std::vector<std::string>{"+3", "-3", "+7", "-7"}));
}

TEST(DomainePar, UnionsDifferencesEtClesVides) {
  TDomaineParHache<uint32_t> domaines(10);
  // An empty week set creates no key, whether it is added or removed.
  domaines.AddDomaine(5, TypeDomaine());
  domaines.RemoveDomaine(5, TypeDomaine());
  EXPECT_EQ(domaines.Count(), 0);
  // Removing weeks from an absent key adds it with no week.
  domaines.RemoveDomaine(6, Semaines({1}));
  EXPECT_EQ(domaines.Count(), 1);
  EXPECT_TRUE(domaines.GetDomaine(6).EstVide());
  domaines.AddDomaine(5, Semaines({1, 2}));
  domaines.AddDomaine(5, Semaines({3}));
  domaines.RemoveDomaine(5, Semaines({1, 2, 3}));
  // The two keys are 6, added by a removal, and 5, emptied by one.
  EXPECT_EQ(domaines.Count(), 2);  // a key stays with no week left
  domaines.AddDomaine(5, Semaines({52}));
  EXPECT_EQ(domaines.GetDomaine(5), Semaines({52}));
  // An unknown key reads as an empty set, so only the count tells it apart from a key with no
  // week.
  EXPECT_TRUE(domaines.GetDomaine(99).EstVide());
  domaines.Clear();
  EXPECT_EQ(domaines.Count(), 0);
}

TEST(DomainePar, CleDeDeuxRessources) {
  TDomaineParHache<UTypeDeuxRessources, THashDeuxRessources> domaines(0);
  // The two keys differ only by the order of the numbers 1 and 2. They must stay separate entries
  // even if their hashes were to meet.
  const UTypeDeuxRessources a{Classe, Professeur, 1, 2};
  const UTypeDeuxRessources b{Classe, Professeur, 2, 1};
  domaines.AddDomaine(a, Semaines({1}));
  domaines.AddDomaine(b, Semaines({2}));
  domaines.AddDomaine(a, Semaines({3}));
  EXPECT_EQ(domaines.Count(), 2);
  EXPECT_EQ(domaines.GetDomaine(a), Semaines({1, 3}));
  EXPECT_EQ(domaines.GetDomaine(b), Semaines({2}));
}

// The week sets of many keys in slot order match a standard map's content.
TEST(DomainePar, CommeUneTableStandard) {
  TDomaineParHache<uint32_t> domaines(0);
  std::unordered_map<uint32_t, TypeDomaine> reference;
  for (uint32_t i = 0; i < 2000; ++i) {
    // The multiplier shares no factor with 613, so the first 613 turns visit each key once in
    // scattered order, and later turns come back to existing keys.
    const uint32_t cle = (i * 7919u) % 613u;
    const TypeDomaine semaines = Semaines({static_cast<int32_t>(i % 52 + 1)});
    if (i % 5 == 0) {
      domaines.RemoveDomaine(cle, semaines);
      // Indexing the standard map creates a missing key with an empty set, which matches a removal
      // from an absent key in the tested map. Without that the counts would differ.
      reference[cle] = reference[cle] - semaines;
    } else {
      domaines.AddDomaine(cle, semaines);
      reference[cle] = reference[cle] + semaines;
    }
  }
  ASSERT_EQ(domaines.Count(), static_cast<int32_t>(reference.size()));
  for (const auto& [cle, semaines] : reference) EXPECT_EQ(domaines.GetDomaine(cle), semaines);
}

TEST(AssociationCardinalDomaine, ValeurParDefautEtSuppression) {
  TAssociationCardinalDomaine association;
  // Here an empty set is the absent value, so writing it to a missing key stores nothing.
  association.SetValeur(4, TypeDomaine());
  EXPECT_EQ(association.NombreClefs(), 0);
  association.AjouterDomaineClef(30, Semaines({1, 2}));
  association.AjouterSemaineClef(7, 60);  // beyond the weeks: nothing
  EXPECT_EQ(association.NombreClefs(), 1);
  association.AjouterSemaineClef(7, 9);
  association.AjouterDomaineClef(0xFFFFFFFF, Semaines({5}));
  EXPECT_EQ(association.NombreClefs(), 3);
  // Returns the weeks left for the key. None are left, so the key goes too and the count falls
  // from 3 to 2.
  EXPECT_EQ(association.EnleverDomaineClef(30, Semaines({1, 2})), TypeDomaine());
  EXPECT_EQ(association.NombreClefs(), 2);
  EXPECT_TRUE(association.GetValeur(30).EstVide());
  association.SetValeur(7, TypeDomaine());
  EXPECT_EQ(association.NombreClefs(), 1);
}

TEST(AssociationCardinalDomaine, OrdreCroissantQuelQueSoitLOrdreDInsertion) {
  TAssociationCardinalDomaine association;
  // 0x80000000 and 0xFFFFFFFF would come before 1 if keys were compared as signed numbers.
  for (uint32_t cle : {0x80000000u, 3u, 0xFFFFFFFFu, 1u, 200u})
    association.AjouterSemaineClef(cle, static_cast<int32_t>(cle % 52 + 1));
  std::vector<uint32_t> cles;
  uint32_t cle = 0;
  for (bool encore = association.PremiereClef(cle); encore; encore = association.ClefSuivante(cle))
    cles.push_back(cle);
  EXPECT_EQ(cles, (std::vector<uint32_t>{1, 3, 200, 0x80000000u, 0xFFFFFFFFu}));
  const TypeCardinalDomaineDynArray tableau = association.VersTableau();
  ASSERT_EQ(tableau.size(), 5u);
  EXPECT_EQ(tableau[2].Numero, 200u);
  // Key 200 was given week 45, since 200 % 52 is 44 and one is added.
  EXPECT_EQ(tableau[2].Domaine, Semaines({200 % 52 + 1}));
  TypeDomaine domaine;
  ASSERT_TRUE(association.PremierePaire(cle, domaine));
  EXPECT_EQ(cle, 1u);
  EXPECT_EQ(domaine, Semaines({2}));
}

TEST(AssociationCardinalDomaine, OrdreDesValeurs) {
  using TOrdre = TOrdreAssociation<TypeDomaine>;
  EXPECT_EQ(TOrdre::Comparer(Semaines({1, 9}), Semaines({1, 9})), 0);
  // The first week held by only one set puts that set first.
  EXPECT_LT(TOrdre::Comparer(Semaines({1}), Semaines({2, 3})), 0);
  // Weeks 4 and 5 both differ, but 4 comes first and belongs to the right-hand set, so the left
  // one is greater. Week 52 plays no part.
  EXPECT_GT(TOrdre::Comparer(Semaines({5, 52}), Semaines({4})), 0);
  // Week 52 is the first difference and only the left set holds it, so a set with an extra later
  // week sorts before the shorter one.
  EXPECT_LT(TOrdre::Comparer(Semaines({3, 52}), Semaines({3})), 0);
}

TEST(ListeCardinalDomaine, CroissanceEtRetrait) {
  TypeListeCardinalDomaine liste;
  std::vector<int32_t> capacites{liste.Capacite()};
  for (uint32_t i = 1; i <= 19; ++i) {
    liste.Ajouter({i, Semaines({static_cast<int32_t>(i)})});
    // Records a capacity only when it changes. Past the first 8 it grows by half: 8, 12, 18, 27.
    if (capacites.back() != liste.Capacite()) capacites.push_back(liste.Capacite());
  }
  EXPECT_EQ(capacites, (std::vector<int32_t>{0, 8, 12, 18, 27}));
  // A pair whose weeks differ by one week is not that pair.
  EXPECT_EQ(liste.RemoveOnce({3, Semaines({3, 4})}, false), ~19);
  // A match returns its zero-based index, while the miss above returned the complement of the
  // count, a negative number.
  EXPECT_EQ(liste.RemoveOnce({3, Semaines({3})}, false), 2);
  EXPECT_EQ(liste.Count(), 18);
  EXPECT_EQ(liste[2].Numero, 4u);
  liste.Ajouter({4, Semaines({4})});
  // The pair for 4 is now at indexes 2 and 18. With true the last one is removed, with false the
  // first.
  EXPECT_EQ(liste.RemoveOnce({4, Semaines({4})}, true), 18);
  EXPECT_EQ(liste.RemoveOnce({4, Semaines({4})}, false), 2);
  liste.Vider();
  EXPECT_EQ(liste.Count(), 0);
  // Emptying keeps the storage, unlike the clear of the dictionary tested above.
  EXPECT_EQ(liste.Capacite(), 27);
  liste.Assign({{9, Semaines({9})}});
  EXPECT_EQ(liste.Items(), (TypeCardinalDomaineDynArray{{9, Semaines({9})}}));
}

}  // namespace
}  // namespace calvane
