/*
 * Checks maps from numbers to object pointers, and a map from strings to numbers. Objects that
 * count their living instances show when an owning map deletes a value: once its last pair goes,
 * even if several keys shared it. Inner scopes end the life of a map before the count is read, so
 * destruction is tested as well as removal. The string map follows the rule that writing the
 * default value removes the key.
 */
#include <gtest/gtest.h>

#include "schooldata/collections/AssociationCardinalObjet.h"
#include "schooldata/collections/AssociationStringCardinal.h"

namespace calvane {
namespace {

// Counts how many of its kind are alive.
struct TCompte {
  // The counter is held by reference, so it must outlive each instance. The tests declare it
  // before the map that deletes them.
  explicit TCompte(int& AVivants) : FVivants(AVivants) { ++FVivants; }
  ~TCompte() { --FVivants; }
  int& FVivants;
};

TEST(MultiAssociationCardinalObjet, RemovingAKeyFreesEachOfItsValues) {
  int vivants = 0;
  TMultiAssociationCardinalObjet<TCompte> association(true);
  auto* a = new TCompte(vivants);
  auto* b = new TCompte(vivants);
  association.SetAssocies(5, a, true);
  association.SetAssocies(5, b, true);
  // A pair already present is not added again, so key 5 still has two values.
  association.SetAssocies(5, a, true);
  association.SetAssocies(7, a, true);
  EXPECT_EQ(association.ValeursDe(5).size(), 2u);
  EXPECT_EQ(association.NombreCles(), 2);
  // Returns the number of pairs removed. b had no other key and is deleted, while a survives
  // through key 7.
  EXPECT_EQ(association.Supprimer(5), 2);
  EXPECT_EQ(vivants, 1);  // a is still held by key 7
  EXPECT_EQ(association.GetValeur(7), a);
  // This was the last pair holding a, so a is deleted and key 7 disappears with it.
  association.SetAssocies(7, a, false);
  EXPECT_EQ(vivants, 0);
  EXPECT_FALSE(association.ContientCle(7));
}

TEST(AssociationCardinalObjet, OneValuePerKey) {
  int vivants = 0;
  {
    TAssociationCardinalObjet<TCompte> association(true);
    association.SetValeur(3, nullptr);  // the absent value on a missing key
    EXPECT_EQ(association.NombreCles(), 0);
    association.SetValeur(3, new TCompte(vivants));
    // Replacing the value of key 3 deletes the former object, so one instance is left.
    association.SetValeur(3, new TCompte(vivants));
    EXPECT_EQ(vivants, 1);
    association.SetValeur(4, new TCompte(vivants));
    EXPECT_EQ(association.NombreCles(), 2);
  }
  EXPECT_EQ(vivants, 0);
  TCompte garde(vivants);
  {
    // Built with false, the map does not own its values. This matters here because garde lives on
    // the stack and must not be deleted by Supprimer.
    TAssociationCardinalObjet<TCompte> empruntees(false);
    empruntees.SetValeur(1, &garde);
    EXPECT_EQ(empruntees.Supprimer(1), 1);
  }
  EXPECT_EQ(vivants, 1);
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// No clearing method is called: the end of the inner scope destroys the map, and that must free
// both objects.
TEST(AssociationCardinalObjet, ReverseIndexWalksDistinctValuesAndClearFreesEachOnce) {
  int vivants = 0;
  auto* a = new TCompte(vivants);
  auto* b = new TCompte(vivants);
  {
    TMultiAssociationCardinalObjet<TCompte> association(true, true);
    association.SetAssocies(5, a, true);
    association.SetAssocies(5, b, true);
    association.SetAssocies(9, a, true);
    association.SetAssocies(2, b, true);
    EXPECT_EQ(association.Cles(), (std::vector<uint32_t>{2, 5, 9}));
    EXPECT_EQ(association.Paires().size(), 4u);
    const std::vector<TCompte*> valeurs = association.ValeursDistinctes();
    ASSERT_EQ(valeurs.size(), 2u);
    // Only distinctness is checked, so the test does not depend on which pointer comes first.
    EXPECT_NE(valeurs[0], valeurs[1]);
    association.SetAssocies(9, a, false);  // a is still held by key 5
    EXPECT_EQ(vivants, 2);
  }
  // b was still held by keys 5 and 2 when the map was destroyed, and must be deleted once, not
  // once per key.
  EXPECT_EQ(vivants, 0);
}

TEST(AssociationStringCardinal, DefaultMeansAbsentAndKeysAreCaseSensitive) {
  TAssociationStringCardinal association(0xFFFFFFFF, true);
  association.SetValeur("b", 0xFFFFFFFF);  // the default on a missing key changes nothing
  EXPECT_EQ(association.NombreCles(), 0);
  association.SetValeur("b", 2);
  association.SetValeur("B", 3);
  association.SetValeur("a", 2);
  EXPECT_EQ(association.GetValeur("b"), 2u);
  EXPECT_EQ(association.GetValeur("c"), 0xFFFFFFFFu);
  // Keys sort by character code, so the capital B comes before both small letters.
  EXPECT_EQ(association.Cles(), (std::vector<std::string>{"B", "a", "b"}));
  EXPECT_EQ(association.ValeursDistinctes(), (std::vector<uint32_t>{2, 3}));
  association.SetValeur("b", 0xFFFFFFFF);
  EXPECT_FALSE(association.ContientCle("b"));
  // Removing b leaves value 2 in the index because a still holds it. Moving a to 4 below is what
  // makes 2 disappear.
  EXPECT_EQ(association.ValeursDistinctes(), (std::vector<uint32_t>{2, 3}));
  association.SetValeur("a", 4);
  EXPECT_EQ(association.ValeursDistinctes(), (std::vector<uint32_t>{3, 4}));
}

}  // namespace
}  // namespace calvane
