/*
 * Exercises ordered maps from one unsigned number to another, in a form with one value per key and
 * a form with several. Writing the default value amounts to erasing, so a stored pair never holds
 * it. Iteration starts with a Premier or Premiere call and goes on with the matching Suivant or
 * Suivante call, which receives the variables filled by the previous step. Maps built with true as
 * second argument are also walked from value to keys, and that index must follow each write. The
 * last test replays random writes on a standard set and compares the whole content after each
 * step.
 */
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "schooldata/collections/AssociationCardinalCardinal.h"

namespace calvane {
namespace {

// Collects the pairs in walking order, so comparing the result checks both content and sorting.
// The loop hands cle and valeur back to Suivant untouched.
std::vector<std::pair<uint32_t, uint32_t>> Paires(TAssociationCardinalCardinal_BASE& AAssociation) {
  std::vector<std::pair<uint32_t, uint32_t>> paires;
  uint32_t cle = 0;
  uint32_t valeur = 0;
  for (bool suite = AAssociation.Premier(cle, valeur); suite;
       suite = AAssociation.Suivant(cle, valeur))
    paires.emplace_back(cle, valeur);
  return paires;
}

TEST(AssociationCardinalCardinal, UneCleAbsenteLitLaValeurParDefautQueRienNEcrit) {
  TAssociationCardinalCardinal association(1);
  EXPECT_EQ(association.GetValeur(42), 1u);
  association.SetValeur(42, 1);
  EXPECT_FALSE(association.Contient(42));
  EXPECT_EQ(association.EmplacementsUtilises(), 0);
  // Going to 9 and back to the default 1 must remove the pair, not store a 1.
  association.SetValeur(42, 9);
  association.SetValeur(42, 1);
  EXPECT_FALSE(association.Contient(42));
  EXPECT_EQ(association.GetValeur(42), 1u);
}

TEST(AssociationCardinalCardinal, LaMultiGardeLesValeursDistinctesEtLaPremiereSeLit) {
  TMultiAssociationCardinalCardinal association(0, true);
  association.SetAssocies(3, 7, true);
  association.SetAssocies(3, 5, true);
  // The same pair a second time changes nothing: two pairs remain under one key.
  association.SetAssocies(3, 5, true);
  EXPECT_EQ(association.NombrePaires(), 2);
  EXPECT_EQ(association.NombreDeCles(), 1);
  // The value read for a key is its smallest, not the first inserted: 5 wins over 7 although 7
  // came first.
  EXPECT_EQ(association.GetValeur(3), 5u);
  association.SetAssocies(3, 5, false);
  EXPECT_EQ(Paires(association), (std::vector<std::pair<uint32_t, uint32_t>>{{3, 7}}));
  association.SetAssocies(3, 9, true);
  // Associating the default 0 drops the whole key, here the pairs (3, 7) and (3, 9). The value
  // index must then be empty too.
  association.SetAssocies(3, 0, true);
  EXPECT_FALSE(association.Contient(3));
  uint32_t valeur = 0;
  EXPECT_FALSE(association.PremiereValeur(valeur));
}

TEST(AssociationCardinalCardinal, CleSuivanteNeDonneChaqueCleQuUneFois) {
  TMultiAssociationCardinalCardinal association;
  // Keys 5 and 2 each have two values, so a walk over pairs would repeat them. The largest 32-bit
  // key checks that the step after it ends the walk and does not wrap to 0.
  for (auto [cle, valeur] : std::vector<std::pair<uint32_t, uint32_t>>{
           {5, 1}, {2, 8}, {5, 3}, {2, 1}, {9, 4}, {0xFFFFFFFFu, 2}})
    association.SetAssocies(cle, valeur, true);
  std::vector<uint32_t> cles;
  uint32_t cle = 0;
  for (bool suite = association.PremiereCle(cle); suite; suite = association.CleSuivante(cle))
    cles.push_back(cle);
  EXPECT_EQ(cles, (std::vector<uint32_t>{2, 5, 9, 0xFFFFFFFFu}));
  EXPECT_EQ(association.NombreDeCles(), 4);
}

TEST(AssociationCardinalCardinal, LIndexDesValeursDonneLesClesDUneValeur) {
  TAssociationCardinalCardinal association(0, true);
  association.SetValeur(10, 4);
  association.SetValeur(3, 4);
  association.SetValeur(7, 2);
  association.SetValeur(10, 2);  // 10 changes value: the value index follows
  std::vector<uint32_t> valeurs;
  uint32_t valeur = 0;
  for (bool suite = association.PremiereValeur(valeur); suite;
       suite = association.ValeurSuivante(valeur))
    valeurs.push_back(valeur);
  // Value 4 stays listed because key 3 still holds it after key 10 has left.
  EXPECT_EQ(valeurs, (std::vector<uint32_t>{2, 4}));
  std::vector<uint32_t> cles;
  uint32_t cle = 0;
  for (bool suite = association.PremiereCleDeValeur(2, cle); suite;
       suite = association.CleSuivanteDeValeur(2, cle))
    cles.push_back(cle);
  EXPECT_EQ(cles, (std::vector<uint32_t>{7, 10}));
  // A value held by no key gives false at once.
  EXPECT_FALSE(association.PremiereCleDeValeur(9, cle));
}

// Random writes against a model: the orders stay sorted, and the pool grows
// only when no freed slot is left.
TEST(AssociationCardinalCardinal, SuitUnModeleEtReutiliseLesEmplacementsLiberes) {
  for (const bool multi : {false, true}) {
    TAssociationCardinalCardinal unique(0, true);
    TMultiAssociationCardinalCardinal plusieurs(0, true);
    TAssociationCardinalCardinal_BASE& association =
        multi ? static_cast<TAssociationCardinalCardinal_BASE&>(plusieurs) : unique;
    std::set<std::pair<uint32_t, uint32_t>> modele;
    // Fixed seeds make each run repeat the same writes, so a reported step can be reproduced.
    std::mt19937 aleatoire(multi ? 7 : 11);
    for (int pas = 0; pas < 3000; ++pas) {
      // Small ranges, 40 keys and 6 values, make repeated keys, duplicates and the default 0
      // frequent.
      const uint32_t cle = aleatoire() % 40;
      const uint32_t valeur = aleatoire() % 6;
      const int utilisesAvant = association.EmplacementsUtilises();
      // Slots used so far minus live pairs gives the freed slots waiting for reuse: 12 used and 9
      // pairs leave 3.
      const auto libresAvant = utilisesAvant - association.NombrePaires();
      if (aleatoire() % 3 == 0) {
        association.SupprimerCle(cle);
        std::erase_if(modele, [cle](const auto& APaire) { return APaire.first == cle; });
      } else if (multi) {
        association.SetAssocies(cle, valeur, aleatoire() % 4 != 0);
        // Value 0 is the default and erases the key whatever the flag. For other values the flag
        // drawn above is not kept, so the model asks the map whether the pair is now held.
        if (valeur == 0)
          std::erase_if(modele, [cle](const auto& APaire) { return APaire.first == cle; });
        else if (association.GetAssocies(cle, valeur))
          modele.insert({cle, valeur});
        else
          modele.erase({cle, valeur});
      } else {
        association.SetValeur(cle, valeur);
        // With one value per key, a write replaces the former pair, so the model drops the key
        // before inserting.
        std::erase_if(modele, [cle](const auto& APaire) { return APaire.first == cle; });
        if (valeur != 0) modele.insert({cle, valeur});
      }
      // A write adds at most one pair, so one freed slot is enough to keep the pool from growing.
      if (libresAvant > 0) EXPECT_LE(association.EmplacementsUtilises(), utilisesAvant);
      // The set orders pairs by key, then by value, which is the order the map must give. The
      // assertion stops at the first difference, since later steps would only repeat it.
      ASSERT_EQ(Paires(association),
                (std::vector<std::pair<uint32_t, uint32_t>>(modele.begin(), modele.end())))
          << "pas " << pas;
    }
    // The value index must list each value once, ascending, however many keys hold it.
    std::set<uint32_t> valeursModele;
    for (const auto& paire : modele) valeursModele.insert(paire.second);
    std::vector<uint32_t> valeurs;
    uint32_t valeur = 0;
    for (bool suite = association.PremiereValeur(valeur); suite;
         suite = association.ValeurSuivante(valeur))
      valeurs.push_back(valeur);
    EXPECT_EQ(valeurs, std::vector<uint32_t>(valeursModele.begin(), valeursModele.end()));
  }
}

}  // namespace
}  // namespace calvane
