/*
 * Checks a resource list whose copies share one storage until one of them is written to. The tests
 * follow its growth, the independence of copies, and the two cases where the list changes while it
 * is being read: during enumeration and when it is appended to itself. The label helper is checked
 * at the end.
 */
#include <gtest/gtest.h>

#include "http/chaines/ChainesStd.h"
#include "http/chaines/ListeRessourceImp.h"

namespace calvane {
namespace {

using G = TypeGenreRessourceImp;

TypeRessourceImp Ressource(uint32_t ANumero, G AGenre = G::SalleImp) {
  TypeRessourceImp ressource;
  ressource.Init(ANumero, AGenre);
  return ressource;
}

std::vector<uint32_t> Numeros(const TypeListeRessourceImp& AListe) {
  std::vector<uint32_t> numeros;
  for (const TypeRessourceImp& ressource : AListe.Items()) numeros.push_back(ressource.Numero);
  return numeros;
}

TEST(ListeRessourceImpTest, NewListHasNoStorage) {
  TypeListeRessourceImp liste;
  EXPECT_TRUE(liste.Items().empty());
  EXPECT_EQ(liste.Capacite(), 0);
  EXPECT_FALSE(liste.GetEnumerator().MoveNext());
  // The one-byte size and the number 16 are fixed here, so adding or moving a kind before
  // MatiereImp makes this test fail.
  EXPECT_EQ(sizeof(TypeGenreRessourceImp), 1u);
  EXPECT_EQ(static_cast<int>(G::MatiereImp), 16);
}

TEST(ListeRessourceImpTest, CapacityGrowsToEightThenByHalf) {
  TypeListeRessourceImp liste;
  // Records a capacity only when it changes. From 8 each step adds half, rounded down: 8+4=12,
  // 12+6=18, 18+9=27, 27+13=40. The 28th item forces the last step.
  std::vector<int32_t> capacites;
  for (uint32_t i = 0; i < 28; ++i) {
    liste.Append(Ressource(i));
    if (capacites.empty() || capacites.back() != liste.Capacite())
      capacites.push_back(liste.Capacite());
  }
  EXPECT_EQ(capacites, (std::vector<int32_t>{8, 12, 18, 27, 40}));
  liste.Clear();
  // Forty items fill that capacity exactly, so there is no further growth.
  for (uint32_t i = 0; i < 40; ++i) liste.Append(Ressource(i));
  EXPECT_EQ(liste.Capacite(), 40);
}

TEST(ListeRessourceImpTest, CopiesNeverSeeEachOthersChanges) {
  TypeListeRessourceImp a;
  a.Append(Ressource(1));
  a.Append(Ressource(2));
  TypeListeRessourceImp b = a;
  a.Append(Ressource(3));
  EXPECT_EQ(Numeros(b), (std::vector<uint32_t>{1, 2}));
  a.Clear();
  a.Append(Ressource(9));
  EXPECT_EQ(Numeros(b), (std::vector<uint32_t>{1, 2}));
  EXPECT_EQ(Numeros(a), (std::vector<uint32_t>{9}));
  // A shared storage is copied at its length before the write.
  TypeListeRessourceImp c = a;
  // The copied storage has room for its single item only, so the second one takes it to the
  // minimum of 8.
  c.Append(Ressource(10));
  EXPECT_EQ(c.Capacite(), 8);
  EXPECT_EQ(Numeros(a), (std::vector<uint32_t>{9}));
}

TEST(ListeRessourceImpTest, EnumerationIgnoresItemsAppendedDuringIt) {
  TypeListeRessourceImp liste;
  for (uint32_t i = 1; i <= 3; ++i) liste.Append(Ressource(i, G::EleveImp));
  std::vector<uint32_t> vus;
  // The enumerator keeps the length it saw when it was made. Each turn appends an item, so reading
  // the live length would never end.
  auto iterateur = liste.GetEnumerator();
  while (iterateur.MoveNext()) {
    TypeRessourceImp ressource = iterateur.Current();
    EXPECT_EQ(ressource.Genre, G::EleveImp);
    vus.push_back(ressource.Numero);
    liste.Append(Ressource(ressource.Numero + 100));
  }
  EXPECT_EQ(vus, (std::vector<uint32_t>{1, 2, 3}));
  EXPECT_EQ(liste.Count(), 6);
}

TEST(ListeRessourceImpTest, ListAppendedToItselfDoublesInOrder) {
  TypeListeRessourceImp liste;
  for (uint32_t i = 1; i <= 5; ++i) liste.Append(Ressource(i));
  // The source is the list's own storage, and ten items exceed the capacity of 8, so the items
  // must survive the move to a larger storage.
  liste.Append(liste);
  EXPECT_EQ(Numeros(liste), (std::vector<uint32_t>{1, 2, 3, 4, 5, 1, 2, 3, 4, 5}));
  liste.Append(std::span<const TypeRessourceImp>());
  EXPECT_EQ(liste.Count(), 10);
}

TEST(ListeRessourceImpTest, ItemsShareNothingWithTheList) {
  TypeListeRessourceImp liste;
  liste.Append(Ressource(1));
  std::vector<TypeRessourceImp> items = liste.Items();
  items[0].Numero = 7;
  EXPECT_EQ(Numeros(liste), (std::vector<uint32_t>{1}));
}

TEST(ChainesStdTest, LabelAddsBlankAndColon) {
  EXPECT_EQ(Libelle("Nom"), "Nom :");
  EXPECT_EQ(Libelle(""), " :");
}

}  // namespace
}  // namespace calvane
