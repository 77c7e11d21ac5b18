/*
 * Checks that a set field and a duration field can live in a table's rows: they are described with
 * comparers, they order indexes, and they are stored by value. Ligne builds the rows, the table's
 * two indexes sort them, and Rangs reads an index back as a list of Rang values. Rangs moves the
 * table's one current position and refills its window, so anything needed from the window is taken
 * before the next walk.
 */
#include <gtest/gtest.h>

#include <boost/describe.hpp>
#include <vector>

#include "foundation/collections/EnsembleCardinal.h"
#include "foundation/temps/Duree.h"
#include "foundation/xi/XiGenerique.h"

namespace calvane {
namespace {

struct TypeLigneAffichage {
  uint32_t Rang;
  TypeEnsembleCardinal Classes;
  TypeDuree Heures;
};
// The order given here sets the positions used in the tests: Champs[0] is Rang, Champs[1] is
// Classes and Champs[2] is Heures.
BOOST_DESCRIBE_STRUCT(TypeLigneAffichage, (), (Rang, Classes, Heures))

class TXiLigneAffichage : public TXiClientServeur<TypeLigneAffichage> {
  CALVANE_CLASSE(TXiLigneAffichage, TXiClientServeur<TypeLigneAffichage>)

 public:
  TXiLigneAffichage() {
    FParClasses = CreerIndex(true, {"Classes", "Rang"});
    // The "!" makes Heures descending, while Rang stays ascending and settles equal durations.
    FParHeures = CreerIndex(false, {"!Heures", "Rang"});
  }
  TIndex* FParClasses;
  TIndex* FParHeures;
};

TypeLigneAffichage Ligne(uint32_t ARang, std::initializer_list<uint32_t> AClasses, double AHeures) {
  TypeLigneAffichage l{};
  l.Rang = ARang;
  // The elements may come in any order: {4, 2} is stored as the set 2, 4.
  l.Classes.AddNotSorted(AClasses);
  l.Heures = TypeDuree::Heures(AHeures);
  return l;
}

std::vector<uint32_t> Rangs(TXiLigneAffichage& ATable, TIndexXi& AIndex) {
  std::vector<uint32_t> rangs;
  auto& courant = ATable.Courant();
  for (bool ok = courant.AccederAuPremier(AIndex); ok; ok = courant.Avancer(AIndex))
    rangs.push_back(courant.Fenetre().Rang);
  return rangs;
}

TEST(XiChampsEnsembleDuree, SetAndDurationFieldsAreDescribedWithTheirComparers) {
  const TInfoType& info = InfoType<TypeLigneAffichage>();
  ASSERT_EQ(info.NbChamps, 3);
  for (int32_t i = 1; i < 3; ++i) {
    ASSERT_NE(info.Champs[i].Type, nullptr) << info.Champs[i].Nom;
    ASSERT_NE(ComparateurDuType(info.Champs[i].Type, info.Champs[i].Taille), nullptr)
        << info.Champs[i].Nom;
  }
  const TypeLigneAffichage a = Ligne(1, {4, 2}, 1), b = Ligne(2, {2, 5}, 1.5);
  const TComparateur_ ensembles = ComparateurDuType(info.Champs[1].Type, info.Champs[1].Taille);
  // Both sets have two elements and share 2, so 4 against 5 decides. The exact values -1 and 1 are
  // expected, not just a sign.
  EXPECT_EQ(ensembles(&a.Classes, &b.Classes), -1);
  EXPECT_EQ(ensembles(&b.Classes, &a.Classes), 1);
  EXPECT_EQ(ensembles(&a.Classes, &a.Classes), 0);
  const TComparateur_ durees = ComparateurDuType(info.Champs[2].Type, info.Champs[2].Taille);
  EXPECT_EQ(durees(&a.Heures, &b.Heures), -1);
}

TEST(XiChampsEnsembleDuree, IndexesOrderBySetThenDurationAndRowsKeepTheirValues) {
  auto table = CreerPossede<TXiLigneAffichage>();
  // Fewer elements first, then the first differing element.
  table->Creer(Ligne(1, {3, 7}, 2));
  table->Creer(Ligne(2, {9}, 0.5));
  table->Creer(Ligne(3, {3, 5}, 2));
  table->Creer(Ligne(4, {}, 4));
  EXPECT_EQ(Rangs(*table, *table->FParClasses), (std::vector<uint32_t>{4, 2, 3, 1}));
  // Longest first: 4 hours, then the two rows of 2 hours by Rang, then half an hour.
  EXPECT_EQ(Rangs(*table, *table->FParHeures), (std::vector<uint32_t>{4, 1, 3, 2}));

  auto& courant = table->Courant();
  // The first row by descending duration is the one of Rang 4, whose set is empty, so adding 11
  // leaves exactly {11}.
  ASSERT_TRUE(courant.AccederAuPremier(*table->FParHeures));
  courant.Fenetre().Classes.Add(11u);
  courant.Fenetre().Heures = TypeDuree::Heures(0.25);
  const uint32_t numero = courant.NumeroArticleCourant();
  ASSERT_TRUE(table->Modifier(numero, courant.Fenetre()));
  EXPECT_TRUE(table->Donnees(numero).Classes.IsEqual({11}));
  EXPECT_EQ(table->Donnees(numero).Heures.ComparerAvec(TypeDuree::Heures(0.25)), 0);
  // With its duration down from 4 to 0.25 hours, row 4 moves from first to last, which shows that
  // Modifier repositions it in the index.
  EXPECT_EQ(Rangs(*table, *table->FParHeures), (std::vector<uint32_t>{1, 3, 2, 4}));
  // A stored set is the row's own: changing a copy leaves it.
  TypeLigneAffichage copie = table->Donnees(numero);
  copie.Classes.Add(12u);
  EXPECT_EQ(table->Donnees(numero).Classes.Count(), 1);
}

}  // namespace
}  // namespace calvane
