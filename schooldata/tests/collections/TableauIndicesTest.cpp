/*
 * Tests a growable array of unsigned numbers that can be kept sorted or simply appended to, and
 * its binary form. Positions given by the searches start at 1. Sorted insertion and binary search
 * belong together, while plain appending goes with the sequential search. The capacity depends on
 * how the array was filled: by steps, from a source array or from a stream.
 */
#include <gtest/gtest.h>

#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/FSTout.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/collections/TableauIndices.h"

namespace calvane {
namespace {

std::vector<uint32_t> Valeurs(const TTableauIndices& ATableau) {
  return {ATableau.Elements().begin(), ATableau.Elements().end()};
}

TEST(TableauIndices, SortedInsertionAndBinarySearch) {
  TTableauIndices tableau(4);
  int32_t position = 0;
  EXPECT_FALSE(tableau.Chercher(7, position));
  // In an empty array a missing value would go to position 1, the first place.
  EXPECT_EQ(position, 1);
  for (uint32_t v : {9u, 1u, 5u, 0xFFFFFFFFu, 3u}) EXPECT_TRUE(tableau.AjouterTrie(v));
  EXPECT_FALSE(tableau.AjouterTrie(5));
  EXPECT_EQ(Valeurs(tableau), (std::vector<uint32_t>{1, 3, 5, 9, 0xFFFFFFFF}));
  // The fifth value exceeds the initial 4, and the capacity grows by another 4.
  EXPECT_EQ(tableau.Capacite(), 8);
  struct {
    uint32_t Valeur;
    bool Trouve;
    int32_t Position;
  } const cas[] = {{0, false, 1}, {1, true, 1},   {4, false, 3},
                   {9, true, 4},  {10, false, 5}, {0xFFFFFFFF, true, 5}};
  for (const auto& c : cas) {
    EXPECT_EQ(tableau.Chercher(c.Valeur, position), c.Trouve) << c.Valeur;
    EXPECT_EQ(position, c.Position) << c.Valeur;
  }
}

TEST(TableauIndices, AppendDeduplicateAndSequentialSearch) {
  TTableauIndices tableau(2);
  for (uint32_t v : {4u, 2u, 4u, 7u, 2u}) tableau.Ajouter(v);
  int32_t position = 0;
  EXPECT_TRUE(tableau.ChercherSequentiel(7, position));
  EXPECT_EQ(position, 4);
  EXPECT_FALSE(tableau.ChercherSequentiel(3, position));
  // Keeps the first occurrence of each value in its original order, without sorting.
  tableau.Dedoublonner();
  EXPECT_EQ(Valeurs(tableau), (std::vector<uint32_t>{4, 2, 7}));
  std::vector<uint32_t> vus;
  // Suivant comes before the first read: it moves onto the first element and returns false past
  // the last.
  for (auto parcours = tableau.InitParcours(); parcours.Suivant();)
    vus.push_back(parcours.Courant());
  EXPECT_EQ(vus, Valeurs(tableau));
}

TEST(TableauIndices, AppendingAnArrayCopiesItIntoAnEmptyOneAndGrowsByStepsOtherwise) {
  TTableauIndices source(10);
  for (uint32_t v : {1u, 2u, 3u}) source.Ajouter(v);
  TTableauIndices vide(4);
  vide.AjouterTableau(source);
  // The empty array takes over the capacity of the source, 10, in place of its own 4.
  EXPECT_EQ(vide.Capacite(), 10);
  TTableauIndices plein(4);
  plein.Ajouter(9);
  plein.AjouterTableau(source);
  plein.AjouterTableau(source);
  EXPECT_EQ(Valeurs(plein), (std::vector<uint32_t>{9, 1, 2, 3, 1, 2, 3}));
  // Seven values in steps of 4 need 8 places.
  EXPECT_EQ(plein.Capacite(), 8);
  plein.Vider();
  EXPECT_EQ(plein.Count(), 0);
  EXPECT_EQ(plein.Capacite(), 0);
}

TEST(TableauIndices, WrittenAsCountThenValuesAndReadWithCapacityRoundedToSixteen) {
  TTableauIndices tableau(3);
  for (uint32_t v : {1u, 5u, 9u}) tableau.Ajouter(v);
  TMemoryStream flux;
  TBinaryFormatter ecriture(flux);
  tableau.Serialiser(ecriture, TFSTout::Format());
  // A four-byte count of 3, then three four-byte values, each with its low byte first.
  EXPECT_EQ(Contenu(flux), (Octets{0x03, 0, 0, 0, 0x01, 0, 0, 0, 0x05, 0, 0, 0, 0x09, 0, 0, 0}));
  flux.SetPosition(0);
  TBinaryFormatter lecture(flux);
  auto lu = CreerPossede<TTableauIndices>();
  // Filled beforehand to show that reading replaces the content and does not append to it.
  lu->Ajouter(42);
  lu->Deserialiser(lecture, TFSTout::Format());
  EXPECT_EQ(Valeurs(*lu), (std::vector<uint32_t>{1, 5, 9}));
  EXPECT_EQ(lu->Capacite(), 16);
}

TEST(TableauIndices, ACountBeyondTheBytesLeftIsRefusedBeforeAllocating) {
  // Three bad counts: a huge one followed by one value, a negative one, and 2 with only one value
  // present.
  for (const Octets& octets : {Entier(0x7FFFFFFF) + Entier(1), Entier(-2), Entier(2) + Entier(1)}) {
    TMemoryStream flux(Vue(octets));
    TBinaryFormatter lecture(flux);
    TTableauIndices lu;
    EXPECT_THROW(lu.Deserialiser(lecture, TFSTout::Format()), Exception);
    // The bound shows that the announced count did not drive an allocation before the exception.
    EXPECT_LE(lu.Capacite(), 16);
  }
}

}  // namespace
}  // namespace calvane
