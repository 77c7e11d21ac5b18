/*
 * Fills TGenantsParPlace objects with courses that block a place on given weeks, then reads them
 * back through the nodes or through TGenants views. AjouterGenant keeps one linked list of TGenant
 * nodes per place, and a view starts from the head of such a list and filters its nodes by a week
 * or by a set of weeks. Numeros lists the courses that pass the filter, and GetUnique gives the
 * number only when a single one passes. Copying between lists of places and emptying them are
 * checked last.
 */
#include <gtest/gtest.h>

#include "timetable/genants/MrvCoursGenants.h"

namespace calvane {
namespace {

TypeDomaine SemainesGenants(int32_t ADebut, int32_t AFin) {
  TypeDomaine domaine;
  domaine.AjouterIntervalle(ADebut, AFin);
  return domaine;
}

TEST(GenantsParPlace, ACourseAddedTwiceMergesItsWeeksAndKeepsItsDirectWeeksApart) {
  TGenantsParPlace genants(4);
  // Both additions of course 9 must end in one node. Domaine becomes weeks 1..3 plus 5..6, while
  // DomaineOuDirect keeps only 1..3, the weeks added with true.
  genants.AjouterGenant(9, 2, SemainesGenants(1, 3), true);
  genants.AjouterGenant(9, 2, SemainesGenants(5, 6), false);
  // Added last but expected at the head of the list, because insertion keeps nodes in order of
  // course number.
  genants.AjouterGenant(4, 2, 20, false);
  const TGenant* premier = genants.Racine(2);
  ASSERT_NE(premier, nullptr);
  EXPECT_EQ(premier->NumeroGenant, 4u) << "sorted by course";
  const TGenant* second = premier->FGenantSuivant;
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->NumeroGenant, 9u);
  EXPECT_EQ(second->Domaine, SemainesGenants(1, 3) + SemainesGenants(5, 6));
  EXPECT_EQ(second->DomaineOuDirect, SemainesGenants(1, 3));
  EXPECT_EQ(second->FGenantSuivant, nullptr);
  EXPECT_EQ(genants.Racine(1), nullptr);
}

struct CasVueGenants {
  const char* Nom;
  int32_t Semaine;
  std::vector<uint32_t> Numeros;
  uint32_t Unique;
};

class VueGenants : public ::testing::TestWithParam<CasVueGenants> {};

// Course 3 blocks weeks 1..10, course 7 weeks 8..12, at place 0.
TEST_P(VueGenants, YieldsTheCoursesOfTheWeekLookedAt) {
  TGenantsParPlace genants(1);
  genants.AjouterGenant(7, 0, SemainesGenants(8, 12), false);
  genants.AjouterGenant(3, 0, SemainesGenants(1, 10), false);
  TGenants vue = genants.GetTGenants(0, GetParam().Semaine);
  EXPECT_EQ(vue.Numeros(), GetParam().Numeros);
  EXPECT_EQ(vue.GetUnique(), GetParam().Unique);
  // True for every case, week 13 included: this answers for the list at the place, not for what
  // the week filter leaves.
  EXPECT_TRUE(vue.NonVide());
}

// Week 9 lies in both 1..10 and 8..12, so both courses come out, in number order although 7 was
// added first, and the unique number is 0. Week 12 is only in the second range.
INSTANTIATE_TEST_SUITE_P(Semaines, VueGenants,
                         ::testing::Values(CasVueGenants{"Premier", 2, {3}, 3},
                                           CasVueGenants{"LesDeux", 9, {3, 7}, 0},
                                           CasVueGenants{"Second", 12, {7}, 7},
                                           CasVueGenants{"Aucun", 13, {}, 0},
                                           CasVueGenants{"AuDelaDe55", 56, {}, 0}),
                         [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

TEST(VueGenants, AViewOnWeek12OfAWeeks1To10BlockerYieldsNothing) {
  TGenantsParPlace genants(1);
  genants.AjouterGenant(5, 0, SemainesGenants(1, 10), true);
  TGenants vue = genants.GetTGenants(0, 12);
  EXPECT_TRUE(vue.Numeros().empty());
  EXPECT_EQ(vue.GetUnique(), 0u);
}

TEST(VueGenants, DirectOnlyViewsLookAtTheDirectWeeks) {
  TGenantsParPlace genants(1);
  genants.AjouterGenant(5, 0, SemainesGenants(1, 10), false);
  genants.AjouterGenant(6, 0, SemainesGenants(1, 10), true);
  // Course 5 has no direct week, so a direct-only view on week 4 skips it.
  EXPECT_EQ(TGenants::CreateSemaine(genants.Racine(0), 4, true).Numeros(),
            std::vector<uint32_t>{6});
  // Sharing weeks 9 and 10 with 1..10 is enough to pass; 11..20 below shares none.
  EXPECT_EQ(TGenants::CreateDomaine(genants.Racine(0), SemainesGenants(9, 20), false).Numeros(),
            (std::vector<uint32_t>{5, 6}));
  EXPECT_TRUE(
      TGenants::CreateDomaine(genants.Racine(0), SemainesGenants(11, 20), false).Numeros().empty());
}

TEST(VueGenants, AViewNamingOneCourseEnumeratesItOnce) {
  TGenants vue = TGenants::CreateSolo(42);
  EXPECT_EQ(vue.Numeros(), std::vector<uint32_t>{42});
  EXPECT_EQ(vue.GetUnique(), 42u);
  TGenant noeud;
  noeud.Domaine = TypeDomaine::Plein();
  noeud.DomaineOuDirect = TypeDomaine::Plein();
  // Week 56 is refused even when every week is set, so the bound comes from the query and not from
  // the domain.
  EXPECT_FALSE(noeud.ConcerneSemaine(56, false));
  EXPECT_TRUE(noeud.ConcerneSemaine(52, true));
}

TEST(GenantsParPlace, CopiesListsNodeByNodeAndEmptiesAtOnce) {
  TGenantsParPlace source(3);
  source.AjouterGenant(1, 0, 1, true);
  source.AjouterGenant(2, 2, 2, false);
  TGenantsCollectifsParPlace copie(1);
  // The target was made for one place and must take the source's three.
  copie.Copier(source);
  EXPECT_EQ(copie.NbPlaces(), 3);
  source.AjouterGenant(1, 0, 9, false);  // the copy has nodes of its own
  EXPECT_EQ(copie.GetTGenants(0, 9).Numeros(), std::vector<uint32_t>{});
  EXPECT_EQ(copie.GetTGenants(2, 2).Numeros(), std::vector<uint32_t>{2});
  TGenantsParPlace autre(3);
  autre.AjouterGenant(8, 2, 2, false);
  // Replaces the list of place 2 only; course 1 at place 0 has to survive.
  copie.CopierALaPlace(autre, 2);
  EXPECT_EQ(copie.GetTGenants(2, 2).Numeros(), std::vector<uint32_t>{8});
  EXPECT_EQ(copie.GetTGenants(0, 1).Numeros(), std::vector<uint32_t>{1});
  copie.Vider();
  for (int32_t place = 0; place < 3; ++place) EXPECT_EQ(copie.Racine(place), nullptr);
  copie.AjouterGenant(3, 1, 1, false);
  EXPECT_EQ(copie.GetTGenants(1, 1).Numeros(), std::vector<uint32_t>{3});
}

}  // namespace
}  // namespace calvane
