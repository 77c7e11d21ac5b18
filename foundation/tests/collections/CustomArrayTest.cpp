/*
 * Exercises the resizable typed arrays: growth, sorted and duplicate-free modes, removal, search,
 * stream round trips and access through parameter objects. The flags interact: asking for no
 * duplicates also sorts the array, and the sort state decides how a search proceeds. A small array
 * of reals with its own comparison covers values that have no order. The stream tests write an
 * array to memory, rewind or alter the bytes, then read them into a second array, so that the
 * result owes nothing to the first object.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/collections/ArrayOfCardinal.h"
#include "foundation/collections/ArrayOfString.h"
#include "foundation/collections/CustomArray.h"
#include "foundation/erreurs/ExceptionSerialisable.h"
#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/serialisation/BinaryFormatter.h"

namespace calvane {
namespace {

// The storage grows in steps of 100: a hundred values fill the first step and the 101st opens a
// second, hence a size of 200 for a count of 101.
TEST(CustomArray, GrowsByItsIncrement) {
  auto tableau = CreerPossede<TArrayOfCardinal>(0, 100);
  for (uint32_t i = 0; i < 101; ++i) tableau->Ajouter(i);
  EXPECT_EQ(tableau->Taille(), 200);
  EXPECT_EQ(tableau->Nombre(), 101);
  // Index 101 lies inside the 200 allocated slots but past the last element, at 100. Like -1, it
  // reads as 0 and raises nothing.
  EXPECT_EQ(tableau->GetElement(101), 0u);
  EXPECT_EQ(tableau->GetElement(-1), 0u);
}

// Built with (false, true), the array refuses duplicates and stays sorted, the same two flags that
// the round trip below reads back.
TEST(CustomArray, AlwaysSortedWithoutDuplicatesRefusesPlacedChanges) {
  TArrayOfNumero tableau(false, true);
  for (uint32_t v : {5u, 1u, 3u}) tableau.Ajouter(v);
  EXPECT_EQ(tableau.EnTableau(), (std::vector<uint32_t>{1, 3, 5}));
  // Adding a value already present answers the position of the existing one, here 1 in {1, 3, 5},
  // and leaves the count alone.
  EXPECT_EQ(tableau.Ajouter(3), 1);
  EXPECT_EQ(tableau.Nombre(), 3);
  // Changes that name a position could break the order, so they are ignored without an exception:
  // the contents below are still 1, 3, 5.
  tableau.Inserer(9, 0);
  tableau.SetElement(0, 9);
  tableau.Deplacer(0, 2);
  EXPECT_EQ(tableau.EnTableau(), (std::vector<uint32_t>{1, 3, 5}));
  EXPECT_TRUE(tableau.Contient(5));
  EXPECT_FALSE(tableau.Contient(4));
}

// The request to forbid duplicates sorts the array and keeps it sorted even when it cannot be
// granted. With two "b" left the flag stays true, so a caller must read it back to know the
// outcome.
TEST(CustomArray, DuplicatesCanBeForbiddenOnlyWhenNoneRemain) {
  auto tableau = CreerPossede<TArrayOfString>();
  for (const char* s : {"b", "a", "b"}) tableau->Ajouter(s);
  tableau->SetDoublonsAutorises(false);
  EXPECT_TRUE(tableau->ToujoursTrie());
  EXPECT_TRUE(tableau->Trie());
  EXPECT_TRUE(tableau->DoublonsAutorises());
  EXPECT_EQ(std::vector<std::string>(tableau->begin(), tableau->end()),
            (std::vector<std::string>{"a", "b", "b"}));
  // One "b" goes and the other stays, which leaves a, b, c without repeats: the same request now
  // succeeds.
  tableau->Enlever("b");
  tableau->Ajouter("c");
  tableau->SetDoublonsAutorises(false);
  EXPECT_FALSE(tableau->DoublonsAutorises());
  // Giving up the permanent order also lets duplicates in again.
  tableau->SetToujoursTrie(false);
  EXPECT_TRUE(tableau->DoublonsAutorises());
}

// Supprimer takes a maximum and answers how many went: 2 of the three 7s here, leaving 1 and one
// 7. Enlever takes out one element and says whether it found it.
TEST(CustomArray, RemovesAsManyEqualElementsAsAsked) {
  auto tableau = CreerPossede<TArrayOfCardinal>();
  for (uint32_t v : {7u, 1u, 7u, 7u}) tableau->Ajouter(v);
  EXPECT_EQ(tableau->Supprimer(7, 2), 2);
  EXPECT_EQ(tableau->Nombre(), 2);
  EXPECT_TRUE(tableau->Enlever(7));
  EXPECT_FALSE(tableau->Enlever(7));
  EXPECT_EQ(tableau->Nombre(), 1);
}

// On a miss the index still tells where the value would fall. With the third argument false it is
// the last element below: none for 5, so -1, and 20 at index 1 for 25. With true, 40 gives 3, just
// past the end.
TEST(CustomArray, SearchesBeyondTheEndsOfASortedArray) {
  auto tableau = CreerPossede<TArrayOfCardinal>();
  for (uint32_t v : {10u, 20u, 30u}) tableau->Ajouter(v);
  tableau->Trier(0, nullptr);
  int32_t indice = 99;
  EXPECT_FALSE(tableau->Chercher(5, 0, false, 0, indice, nullptr));
  EXPECT_EQ(indice, -1);
  EXPECT_FALSE(tableau->Chercher(40, 0, true, 0, indice, nullptr));
  EXPECT_EQ(indice, 3);
  EXPECT_TRUE(tableau->Chercher(20, 0, true, 0, indice, nullptr));
  EXPECT_EQ(indice, 1);
  EXPECT_FALSE(tableau->Chercher(25, 0, false, 2, indice, nullptr));
  EXPECT_EQ(indice, 1);
  // Another mode than the sort's: linear, in the other order.
  EXPECT_TRUE(tableau->Chercher(30, 1, true, 0, indice, nullptr));
  EXPECT_EQ(indice, 2);
}

TEST(CustomArray, WrittenAndReadBackWithItsFlags) {
  TArrayOfNumero tableau(false, true);
  for (uint32_t v : {4u, 2u, 9u}) tableau.Ajouter(v);
  TMemoryStream flux;
  TBinaryFormatter f(flux);
  tableau.Serialiser(f, TFSTout::Format());
  // The formatter works at the stream's current position, so the stream must go back to its start
  // before the read.
  flux.Seek(0, TypeOrigineFlux::Debut);
  TArrayOfNumero lu;
  // The 77 and the default flags must both be replaced by what the stream holds.
  lu.Ajouter(77);
  lu.Deserialiser(f, TFSTout::Format());
  EXPECT_EQ(lu.EnTableau(), (std::vector<uint32_t>{2, 4, 9}));
  EXPECT_TRUE(lu.ToujoursTrie());
  EXPECT_FALSE(lu.DoublonsAutorises());
  EXPECT_TRUE(lu.Trie());
}

TEST(CustomArray, HostileCountIsRefused) {
  TArrayOfCardinal tableau;
  TMemoryStream flux;
  TBinaryFormatter f(flux);
  tableau.Serialiser(f, TFSTout::Format());
  std::string octets(flux.Octets());
  // The count closes the stream of an empty array, low byte first, so the last byte is its
  // highest.
  octets[octets.size() - 1] = 0x7F;  // count 0x7F000000 with no element behind it
  TMemoryStream hostile(octets);
  TBinaryFormatter fh(hostile);
  TArrayOfCardinal lu;
  EXPECT_THROW(lu.Deserialiser(fh, TFSTout::Format()), EReadError);
  EXPECT_EQ(lu.Nombre(), 0);
}

// A peer may put any registered class where the comparison parameter goes: an
// exception there, which nothing would free, refuses the array.
TEST(CustomArray, AnExceptionInPlaceOfTheComparisonParameterIsRefused) {
  EnregistrerClassesExceptionSerialisable();
  TArrayOfCardinal tableau;
  tableau.Ajouter(3);
  TMemoryStream flux;
  TBinaryFormatter f(flux);
  tableau.Serialiser(f, TFSTout::Format());
  std::string octets(flux.Octets());
  // The marker is a length of 3, low byte first, then its letters. The explicit 7 is needed
  // because the zero bytes would end a plain C string.
  const std::string nil("\x03\x00\x00\x00NIL", 7);
  const size_t position = octets.find(nil);
  // Without this stop, replace() would throw on a position of npos and hide the real cause.
  ASSERT_NE(position, std::string::npos);

  const EExceptionSerialisable exception("glissée par un pair");
  TMemoryStream fluxException;
  TBinaryFormatter fe(fluxException);
  fe.EcrireInstance(&exception, TFSTout::Format());
  octets.replace(position, nil.size(), fluxException.Octets());

  TMemoryStream hostile(octets);
  TBinaryFormatter fh(hostile);
  TArrayOfCardinal lu;
  EXPECT_THROW(lu.Deserialiser(fh, TFSTout::Format()), EReadError);
}

// Reals where NaN does not compare with anything.
class TMethodesReelPartiel : public TCustomMethodes {
 public:
  using TypeValeur = double;
  static void Vider(double& AValeur, bool) { AValeur = 0; }
  static bool EstValeurNulle(double AValeur) { return std::isnan(AValeur); }
  static int32_t Comparer(double AValeur1, double AValeur2, int32_t, IInterface*) {
    // The answer 2 is outside -1, 0 and 1: it tells the sort that the two values have no order.
    if (std::isnan(AValeur1) || std::isnan(AValeur2)) return 2;
    return AValeur1 < AValeur2 ? -1 : (AValeur2 < AValeur1 ? 1 : 0);
  }
  static void Serialiser(double, IFormatter&, const TCustomFormatSerialisation&) {}
  static double Deserialiser(IFormatter&, const TCustomFormatSerialisation&) { return 0; }
  static TRef<IMetaInfo> DeclarerMetaInfo() { return nullptr; }
};

class TTableauReels : public TTableauValeurs<TMethodesReelPartiel, IParametreReal> {
  CALVANE_OBJET_SERIALISABLE(TTableauReels, TCustomArray)

 public:
  TTableauReels() : TTableauValeurs(0, 10) {}

 protected:
  int32_t TailleMinimaleElement() const override { return 8; }
};

TEST(CustomArray, SortThatMeetsIncomparableElementsDoesNotClaimSorted) {
  auto tableau = CreerPossede<TTableauReels>();
  for (double v : {3.0, std::nan(""), 1.0, 2.0}) tableau->Ajouter(v);
  tableau->Trier(0, nullptr);
  EXPECT_FALSE(tableau->Trie());
  // Not marked sorted, the search stays linear and still finds what is there.
  int32_t indice = -1;
  bool trouve = false;
  // A true answer alone is not enough: the element at the index given must really be 1.0, so each
  // start is tried until one satisfies both.
  for (int32_t depart = 0; depart < tableau->Nombre() && !trouve; ++depart)
    trouve = tableau->Chercher(1.0, 0, true, depart, indice, nullptr) &&
             tableau->GetElement(indice) == 1.0;
  EXPECT_TRUE(trouve);

  // The same class without a NaN, equal values included, does get marked sorted: the refusal above
  // comes from the values, not from the type.
  auto comparable = CreerPossede<TTableauReels>();
  for (double v : {3.0, 1.0, 2.0, 1.0}) comparable->Ajouter(v);
  comparable->Trier(0, nullptr);
  EXPECT_TRUE(comparable->Trie());
  EXPECT_EQ(std::vector<double>(comparable->begin(), comparable->end()),
            (std::vector<double>{1.0, 1.0, 2.0, 3.0}));
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// The parameter object carries the value; its second text plays no part, since searches with an
// empty one still match. Mode 0 ignores case here, so "B" finds "b" and "A" removes "a". A
// parameter of another kind raises EIntfCastError.
TEST(CustomArray, ParametersOfTheElementKindOnly) {
  auto tableau = CreerPossede<TArrayOfString>();
  tableau->AjouterParametre(CreerParametreString("b", "AValeur").get());
  tableau->InsererParametre(CreerParametreString("a", "AValeur").get(), 0);
  TRef<IParametreString> lu = CreerParametreString("", "");
  tableau->GetElementParametre(1, lu.get());
  EXPECT_EQ(lu->GetValeur(), "b");
  int32_t indice = -1;
  EXPECT_TRUE(
      tableau->ChercherParametre(CreerParametreString("B", "").get(), 0, true, 0, indice, nullptr));
  EXPECT_EQ(indice, 1);
  EXPECT_THROW(tableau->AjouterParametre(CreerParametreCardinal(1, "").get()), EIntfCastError);
  EXPECT_EQ(tableau->SupprimerParametre(CreerParametreString("A", "").get(), -1), 1);
}

}  // namespace
}  // namespace calvane
