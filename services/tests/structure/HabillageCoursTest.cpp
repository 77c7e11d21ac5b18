// Naming the group of a set of courses: the courses must share their classes and parts over
// the weeks; a test call only checks, and a name held by a group of other components is
// refused.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "services/tests/structure/EmplacementsEssai.h"
#include "services/tests/structure/GroupesEssai.h"

namespace calvane {
namespace {

// Exercises the naming of a group for a set of courses, from bare checks to the rows written. The
// fixture adds a second class and a maker that writes courses with their class links straight into
// the tables. Nommer wraps the service call for the tests that look only at refusals; the test on
// weeks calls the service itself, to choose the weeks and keep the group number. The outcome is a
// set of refusal codes, empty when the naming is accepted, after which the course links and group
// components are read.
class HabillageCours : public essai::TGroupesEssai {
 protected:
  // FEssai belongs to the base class and is already built when this initialiser runs, so a class
  // can be added here.
  HabillageCours() : FAutreClasse(FEssai.NouvelleClasse("6B")) {}

  // A course of the given classes over weeks 1 to 30.
  uint32_t Cours(const std::vector<uint32_t>& AClasses, TypeParenteCours AParente = CoursSimple) {
    auto& cours = FEssai.Table<TXiCours>();
    TypeCours article = cours.NouvelArticle();
    article.DomaineCours = article.DomainePotentiel = essai::SemainesBaseXiMrv(1, 30);
    article.Parente = AParente;
    const uint32_t numero = cours.Creer(article);
    auto& relations = FEssai.Table<TXiRelationCoursRessource>();
    for (const uint32_t classe : AClasses) {
      TypeRelationCoursRessource relation = relations.NouvelArticle();
      relation.NumeroCours = numero;
      relation.GenreRessource = TypeGenreRessource::Classe;
      relation.NumeroRessource = classe;
      // Each class link has weeks of its own, so a test can shorten the presence of one class
      // without touching the course or the other class.
      relation.DomaineRelation = essai::SemainesBaseXiMrv(1, 30);
      relations.Creer(relation);
    }
    return numero;
  }
  TypeRefusNommageGroupeCours Nommer(const std::vector<uint32_t>& ACours, const std::string& ANom,
                                     bool APourTest) {
    // Starts from a number that is not 0, so the check below proves that the service itself resets
    // it after a refusal or a test call.
    uint32_t groupe = 4242;
    const TypeRefusNommageGroupeCours refus = FHabillage->NommerGroupe(
        ACours, ANom, essai::SemainesBaseXiMrv(1, 52), false, APourTest, groupe);
    if (APourTest || !refus.Vide()) EXPECT_EQ(groupe, 0u);
    return refus;
  }

  uint32_t FAutreClasse;
};

TEST_F(HabillageCours, ATestCallOnlyChecks) {
  const uint32_t a = Cours({FClasse, FAutreClasse}), b = Cours({FClasse, FAutreClasse});
  const int32_t groupes = Table().ListeNumeros().Count();
  EXPECT_TRUE(Nommer({a, b}, "6AB", true).Vide());
  EXPECT_EQ(Table().ListeNumeros().Count(), groupes) << "nothing made";
  // No course at all is not a refusal, even in a real call.
  EXPECT_TRUE(Nommer({}, "6AB", false).Vide());
}

TEST_F(HabillageCours, EachRefusalOfACourseHasItsCode) {
  const uint32_t pere = Cours({FClasse, FAutreClasse}, CoursPere);
  const uint32_t deux = Cours({FClasse, FAutreClasse}), seul = Cours({FClasse});
  // Test decides how far the checks go. The same two courses give both codes in a test call, which
  // gathers them, but only the first in a real call, which stops there.
  const struct {
    const char* Nom;
    std::vector<uint32_t> Cours;
    bool Test;
    TypeRefusNommageGroupeCours Attendu;
  } cas[] = {
      {"a missing and a father course, gathered",
       {4242, pere},
       true,
       {crngc_CoursInexistant, crngc_CoursPere}},
      {"stops at the first refusal", {4242, pere}, false, {crngc_CoursInexistant}},
      {"one class and no part", {seul}, true, {crngc_CoursPasDeGroupe}},
      {"other classes than the first course",
       {deux, seul},
       true,
       {crngc_CoursPasDeGroupe, crngc_RessourcesDifferentes}},
  };
  // In the last case one course earns both codes: seul has a single class and no part, and its
  // classes differ from those of deux, the first course.
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(Nommer(c.Cours, "6AB", c.Test), c.Attendu);
  }
}

TEST_F(HabillageCours, ANameHeldByAGroupOfOtherComponentsIsRefused) {
  const uint32_t a = Cours({FClasse, FAutreClasse});
  const uint32_t latin = Groupe("Latin");
  FGestion->AjouterUneComposanteAuGroupe({}, {}, latin, FClasse, TypeGenreRessource::Classe, false,
                                         false);
  // The name is found, but latin holds only class 6A while the course has 6A and 6B. This is a
  // real call, so the count below shows that the refusal came before any component was added.
  EXPECT_EQ(Nommer({a}, "Latin", false), TypeRefusNommageGroupeCours{crngc_GroupeIncompatible});
  EXPECT_EQ(Composantes().NombreComposantes(latin), 1) << "the group is left as it was";
}

TEST_F(HabillageCours, TheGroupIsWrittenIntoEachCourseOverTheWeeksOfAllItsComponents) {
  const uint32_t a = Cours({FClasse, FAutreClasse}), b = Cours({FClasse, FAutreClasse});
  auto& relations = FEssai.Table<TXiRelationCoursRessource>();
  // Course a loses its class 6B on weeks 21-30, and had another group on weeks 1-40.
  for (const uint32_t numero : relations.NumerosDeCoursEtGenre(a, TypeGenreRessource::Classe))
    if (relations.Donnees(numero).NumeroRessource == FAutreClasse) {
      TypeRelationCoursRessource relation = relations.Donnees(numero);
      relation.DomaineRelation = essai::SemainesBaseXiMrv(1, 20);
      relations.Modifier(numero, relation);
    }
  const uint32_t ancien = Groupe("Ancien");
  TypeRelationCoursRessource autre = relations.NouvelArticle();
  autre.NumeroCours = a;
  autre.GenreRessource = TypeGenreRessource::Groupe;
  autre.NumeroRessource = ancien;
  autre.DomaineRelation = essai::SemainesBaseXiMrv(1, 40);
  relations.Creer(autre);
  // Adds up the weeks of all the links between the course and the group, so the result does not
  // depend on how many rows they are split into. Without a link it is empty.
  const auto semainesDe = [&](uint32_t ACours, uint32_t AGroupe) {
    TypeDomaine semaines;
    for (const uint32_t numero :
         relations.NumerosDeCoursEtGenre(ACours, TypeGenreRessource::Groupe))
      if (relations.Donnees(numero).NumeroRessource == AGroupe)
        semaines = semaines + relations.Donnees(numero).DomaineRelation;
    return semaines;
  };

  uint32_t groupe = 0;
  // Both courses have both classes on weeks 1-20 only, the checks being made within them.
  EXPECT_TRUE(
      FHabillage->NommerGroupe({a, b}, "6AB", essai::SemainesBaseXiMrv(1, 20), false, false, groupe)
          .Vide());
  ASSERT_NE(groupe, 0u);
  EXPECT_EQ(Composantes().NombreComposantes(groupe), 2);
  EXPECT_EQ(semainesDe(a, groupe), essai::SemainesBaseXiMrv(1, 20));
  // Weeks 1 to 20 were asked for, but they bound the checks, not what is written. Course b has
  // both classes on 1 to 30 and gets the group on all of them; course a has 6B only on 1 to 20, so
  // the group stops there and the old one keeps 21 to 40.
  EXPECT_EQ(semainesDe(b, groupe), essai::SemainesBaseXiMrv(1, 30));
  EXPECT_EQ(semainesDe(a, ancien), essai::SemainesBaseXiMrv(21, 40))
      << "the other group keeps only the weeks outside the new group's";
  EXPECT_EQ(semainesDe(b, ancien), TypeDomaine());

  // A later course of the same classes finds the group by its name: nothing new is made.
  const uint32_t c = Cours({FClasse, FAutreClasse});
  const int32_t groupes = Table().ListeNumeros().Count();
  uint32_t encore = 0;
  EXPECT_TRUE(
      FHabillage->NommerGroupe({c}, "6AB", essai::SemainesBaseXiMrv(1, 52), false, false, encore)
          .Vide());
  EXPECT_EQ(encore, groupe);
  EXPECT_EQ(Table().ListeNumeros().Count(), groupes);
  EXPECT_EQ(Composantes().NombreComposantes(groupe), 2);
  // Here the request goes beyond the course: of weeks 1 to 52, only 1 to 30 have both classes, and
  // only those are written.
  EXPECT_EQ(semainesDe(c, groupe), essai::SemainesBaseXiMrv(1, 30));
}

TEST(ServiceMrvHabillageCoursDirectTable, SlotsOfTheNamingService) {
  EnregistrerServiceHabillageCoursDirect();
  essai::VerifierEmplacements(IServiceHabillageCoursDirect::Table(),
                              "{5E17B477-1FDB-49BB-8606-347D925635AD}", {"NommerGroupe"});
}

}  // namespace
}  // namespace calvane
