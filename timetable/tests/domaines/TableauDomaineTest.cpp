/*
 * Checks an array of values by week, a table of week sets, a set of places and a sorted set of
 * pairs. The cases concentrate on edges: empty input, saturation, differing sizes, out-of-range
 * places and duplicates.
 */
#include <gtest/gtest.h>

#include "foundation/calcul/Mathematique.h"
#include "timetable/domaines/TableauDomaine.h"

namespace calvane {
namespace {

TypeDomaine SemainesTableau(std::initializer_list<int32_t> ASemaines) {
  TypeDomaine domaine;
  for (int32_t semaine : ASemaines) domaine.AjouterSemaine(semaine);
  return domaine;
}

struct CasValeurSemaine {
  const char* Nom;
  TypeDomaine Domaine;
  TypeMinOuMax MinOuMax;
  int32_t Attendu;
};

class ValeurSurSemaines : public ::testing::TestWithParam<CasValeurSemaine> {};

// Weeks 1..4 hold 5, -3, 8, 0.
TEST_P(ValeurSurSemaines, AnswersTheMinimumOrMaximumOverTheSet) {
  TFixedArrayOfTypeValeur valeurs;
  const int32_t contenu[] = {5, -3, 8, 0};
  for (int32_t semaine = 1; semaine <= 4; ++semaine)
    valeurs.SetValeurEntiereHebdomadaire(semaine, contenu[semaine - 1]);
  EXPECT_EQ(valeurs.GetValeurEntiere(GetParam().Domaine, GetParam().MinOuMax), GetParam().Attendu);
}

// An empty set answers the neutral element: 2147483647 for a minimum, -2147483647 for a maximum,
// the latter one above the lowest int32_t. In Min, weeks 1 to 3 hold 5, -3 and 8, hence -3; the 0
// of week 4 is outside the set.
INSTANTIATE_TEST_SUITE_P(
    Ensembles, ValeurSurSemaines,
    ::testing::Values(CasValeurSemaine{"VideMin", {}, MM_ValMin, 2147483647},
                      CasValeurSemaine{"VideMax", {}, MM_ValMax, -2147483647},
                      CasValeurSemaine{"Min", SemainesTableau({1, 2, 3}), MM_ValMin, -3},
                      CasValeurSemaine{"Max", SemainesTableau({1, 2, 3}), MM_ValMax, 8},
                      CasValeurSemaine{"UneSemaine", SemainesTableau({4}), MM_ValMax, 0}),
    [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

TEST(ValeursHebdomadaires, AddSaturatingAndInitialiseOnTheFilterOnly) {
  TFixedArrayOfTypeValeur valeurs;
  valeurs.Initialiser(7, SemainesTableau({2, 3}));
  EXPECT_EQ(valeurs.GetValeurEntiereHebdomadaire(1), 0);
  EXPECT_EQ(valeurs.GetValeurEntiereHebdomadaire(2), 7);
  valeurs.SetValeurEntiereHebdomadaire(5, kPlusInfini);
  // The second argument selects the overload: a number is one week, a set is a filter. Adding 1 to
  // kPlusInfini leaves it unchanged instead of overflowing.
  valeurs.Ajouter(1, 5);
  EXPECT_EQ(valeurs.GetValeurEntiereHebdomadaire(5), kPlusInfini);
  valeurs.Ajouter(-10, SemainesTableau({2, 3, 4}));
  EXPECT_EQ(valeurs.GetValeurEntiereHebdomadaire(3), -3);
  EXPECT_EQ(valeurs.GetValeurEntiereHebdomadaire(4), -10);
}

TEST(TableauDomaine, CopiesOnlyAsManySetsAsTheDestinationHolds) {
  TTableauDomaine source(5);
  source.Initialiser(SemainesTableau({1, 2}));
  source.Ajouter(9, 4);
  TTableauDomaine destination(3);
  // Copying stops at the smaller count: three of the five sets arrive here and the destination
  // keeps its size, whereas the six-place table below receives five and keeps {7} at index 5.
  destination.Copier(source);
  EXPECT_EQ(destination.GetCount(), 3u);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(destination.GetDomaine(i), SemainesTableau({1, 2}));
  TTableauDomaine grande(6);
  grande.Initialiser(SemainesTableau({7}));
  grande.Copier(source);
  EXPECT_EQ(grande.GetDomaine(4), SemainesTableau({1, 2, 9}));
  EXPECT_EQ(grande.GetDomaine(5), SemainesTableau({7}));
  grande.Vider();
  EXPECT_TRUE(grande.GetDomaine(4).EstVide());
}

TEST(EnsemblePlaces, IgnoresPlacesAbove255) {
  TypeEnsemblePlaces places;
  places.Inclure(300);
  EXPECT_EQ(places, TypeEnsemblePlaces());
  places.Inclure(255);
  places.Inclure(0);
  places.Inclure(31);
  places.Inclure(32);
  EXPECT_EQ(places.Nombre(), 4);
  TypeEnsemblePlaces autres;
  autres.Inclure(31);
  autres.Inclure(100);
  // 31 belongs to both sets, so the union has 4 + 2 - 1 = 5 places; the difference loses 31 alone,
  // as 100 was not in places.
  EXPECT_EQ((places + autres).Nombre(), 5);
  const TypeEnsemblePlaces reste = places - autres;
  EXPECT_EQ(reste.Nombre(), 3);
  EXPECT_FALSE(reste.Contient(31));
  EXPECT_TRUE(reste.Contient(255));
}

TEST(EnsembleCardinalCardinal, KeepsPairsSortedOnce) {
  TypeEnsembleCardinalCardinal paires;
  EXPECT_TRUE(paires.Add({2, 5}));
  EXPECT_TRUE(paires.Add({1, 9}));
  EXPECT_FALSE(paires.Add({2, 5}));
  EXPECT_TRUE(paires.Add({2, 1}));
  EXPECT_TRUE(paires.Add({3, 0}));
  // Order is by first number, then by second, so {2, 1} comes before {2, 5} though added later,
  // and the refused duplicate appears once.
  const std::vector<TypeCardinalCardinal> attendu = {{1, 9}, {2, 1}, {2, 5}, {3, 0}};
  EXPECT_EQ(paires.EnTableau(), attendu);
  paires.Clear();
  EXPECT_EQ(paires.Count(), 0);
}

}  // namespace
}  // namespace calvane
