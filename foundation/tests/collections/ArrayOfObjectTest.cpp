#include <gtest/gtest.h>

#include <functional>

#include "foundation/collections/ArrayOfObject.h"

namespace calvane {
namespace {

// Counts its destructions in the counter it is given.
class TObjetCompteArrayOfObject : public TObjetInterfacable {
 public:
  explicit TObjetCompteArrayOfObject(int& ADetruits) : FDetruits(ADetruits) {}
  ~TObjetCompteArrayOfObject() override { ++FDetruits; }

 private:
  int& FDetruits;
};

TObjetInterfacable* NouvelElementCompte(int& ADetruits) {
  return CreerPossede<TObjetCompteArrayOfObject>(ADetruits).release();
}

TEST(ArrayOfObject, TrieParAdresseRefuseLesDoublonsEtLibereSesElements) {
  int detruits = 0;
  {
    TArrayOfObject tableau;
    tableau.SetLibererElements(true);
    tableau.SetToujoursTrie(true);
    tableau.SetDoublonsAutorises(false);
    TObjetInterfacable* objets[3] = {NouvelElementCompte(detruits), NouvelElementCompte(detruits),
                                     NouvelElementCompte(detruits)};
    for (TObjetInterfacable* objet : objets) tableau.Ajouter(objet);
    ASSERT_EQ(tableau.Nombre(), 3);
    for (int32_t i = 0; i + 1 < tableau.Nombre(); ++i)
      EXPECT_TRUE(std::less<const void*>()(tableau.GetElement(i), tableau.GetElement(i + 1)));
    const int32_t position = tableau.Ajouter(objets[1]);
    EXPECT_EQ(tableau.Nombre(), 3) << "an equal element is refused";
    EXPECT_EQ(tableau.GetElement(position), objets[1]) << "its position is answered";
  }
  EXPECT_EQ(detruits, 3);
}

TEST(ArrayOfObject, SansTriAjouteALaFin) {
  int detruits = 0;
  TArrayOfObject tableau;
  tableau.SetLibererElements(true);
  TObjetInterfacable* premier = NouvelElementCompte(detruits);
  TObjetInterfacable* second = NouvelElementCompte(detruits);
  EXPECT_EQ(tableau.Ajouter(second), 0);
  EXPECT_EQ(tableau.Ajouter(premier), 1);
  EXPECT_EQ(tableau.Ajouter(premier), 2) << "duplicates are kept when allowed";
  EXPECT_FALSE(tableau.Trie());
  tableau.SupprimerIndice(2);
  EXPECT_EQ(detruits, 1) << "with the release flag a removed element is freed";
  // Index 1 held the same, now freed, object: drop it without freeing.
  tableau.SetLibererElements(false);
  tableau.SupprimerIndice(1);
  tableau.SetLibererElements(true);
  tableau.Vider();
  EXPECT_EQ(detruits, 2);
}

}  // namespace
}  // namespace calvane
