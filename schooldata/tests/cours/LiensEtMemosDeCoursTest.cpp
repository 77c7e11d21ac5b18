/*
 * Checks three tables that hang on courses or classes: the father-child links between courses, the
 * memos attached to a course for some weeks, and the links between classes and simulations. Each
 * fixture owns a fresh base and offers short helpers that create rows. The tests insert rows, try
 * duplicates or missing references that must be refused, and read the tables back to see what was
 * kept. Refusals are checked with EXPECT_ANY_THROW, so the kind of exception is left open.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_MemoCours.h"
#include "schooldata/cours/TableMrv_RelationCours.h"
#include "schooldata/notation/TableMrv_RelationClasseSimulation.h"
#include "schooldata/notation/TableMrv_Simulation.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"

namespace calvane {
namespace {

class LiensEtMemosDeCours : public ::testing::Test {
 protected:
  uint32_t Cours() { return FEssai.NouveauCours(0, TypeDomaine::Plein()); }
  uint32_t Lien(uint32_t APere, uint32_t AFils) {
    // The father goes first in the row, then the child; both are plain numbers, so swapping them
    // would still compile.
    return FEssai.Table<TXiRelationCours>().Creer(TypeRelationCours{0, APere, AFils});
  }
  uint32_t Memo(uint32_t ACours, const TypeDomaine& ADomaine, std::string ALibelle) {
    return Memos().Creer(TypeMemoCours{0, std::move(ALibelle), ACours, ADomaine});
  }
  TXiMemoCours& Memos() { return FEssai.Table<TXiMemoCours>(); }

  essai::TBaseXiMrvEssai FEssai;
};

TEST_F(LiensEtMemosDeCours, LaParenteSeLitDansLesLiens) {
  const uint32_t pere = Cours(), fils1 = Cours(), fils2 = Cours(), seul = Cours();
  Lien(pere, fils1);
  Lien(pere, fils2);
  auto& liens = FEssai.Table<TXiRelationCours>();
  // Kinship is worked out from the links alone: these courses are all created alike, and one
  // becomes a father by having children, or a child by having a father. A course with no link is
  // simple.
  struct {
    uint32_t Cours;
    TypeParenteCours Parente;
    int32_t NombreFils;
  } cas[] = {
      {pere, CoursPere, 2}, {fils1, CoursFils, 0}, {fils2, CoursFils, 0}, {seul, CoursSimple, 0}};
  for (const auto& c : cas) {
    EXPECT_EQ(liens.ParenteDeCours(c.Cours), c.Parente) << c.Cours;
    EXPECT_EQ(liens.NombreFils(c.Cours), c.NombreFils) << c.Cours;
  }
}

TEST_F(LiensEtMemosDeCours, UnCoursNAQuUnPere) {
  const uint32_t pere = Cours(), autrePere = Cours(), fils = Cours();
  Lien(pere, fils);
  // A child takes one link at most, so both another father and the same father again are refused.
  EXPECT_ANY_THROW(Lien(autrePere, fils));
  EXPECT_ANY_THROW(Lien(pere, fils));
  auto& liens = FEssai.Table<TXiRelationCours>();
  EXPECT_EQ(liens.PereDeCours(fils), pere);
  // The refused link must leave nothing behind: the other father has no child, and can still
  // receive a different one.
  EXPECT_EQ(liens.NombreFils(autrePere), 0);
  EXPECT_NE(Lien(autrePere, Cours()), 0u);
}

TEST_F(LiensEtMemosDeCours, UnSecondMemoDesMemesSemainesEstRefuse) {
  const uint32_t cours = Cours();
  Memo(cours, essai::SemainesBaseXiMrv(1, 10), "Sortie");
  // The course and the weeks together must be unique. The label plays no part: a different one is
  // still refused here, and the same label is accepted on another course.
  EXPECT_ANY_THROW(Memo(cours, essai::SemainesBaseXiMrv(1, 10), "Autre"));
  EXPECT_NE(Memo(cours, essai::SemainesBaseXiMrv(11, 20), "Autre"), 0u);
  EXPECT_NE(Memo(Cours(), essai::SemainesBaseXiMrv(1, 10), "Sortie"), 0u);
  EXPECT_EQ(Memos().MemosDeCours(cours).size(), 2u);
}

TEST_F(LiensEtMemosDeCours, LesMemosQuiRencontrentLesSemaines) {
  const uint32_t cours = Cours();
  const uint32_t tard = Memo(cours, essai::SemainesBaseXiMrv(30, 40), "Tard");
  const uint32_t tot = Memo(cours, essai::SemainesBaseXiMrv(1, 10), "Tôt");
  Memo(Cours(), essai::SemainesBaseXiMrv(1, 52), "Ailleurs");
  // Sharing one week is enough. Weeks 5 to 35 meet both memos, week 10 alone meets the early one
  // at its last week, and 11 to 29 fall between them. No week at all finds nothing.
  struct {
    TypeDomaine Domaine;
    std::vector<uint32_t> Memos;
  } cas[] = {{essai::SemainesBaseXiMrv(5, 35), {tard, tot}},
             {essai::SemainesBaseXiMrv(10, 10), {tot}},
             {essai::SemainesBaseXiMrv(11, 29), {}},
             {TypeDomaine::Vide(), {}}};
  for (const auto& c : cas) {
    std::vector<uint32_t> attendus = c.Memos;
    // The result is expected in increasing row number, whatever the order in which the case lists
    // its memos.
    std::sort(attendus.begin(), attendus.end());
    EXPECT_EQ(Memos().MemosDeCoursDansDomaine(cours, c.Domaine), attendus);
  }
}

TEST_F(LiensEtMemosDeCours, LeLibelleDeLaSemaineEstCeluiDuPremierMemoQuiLaCouvre) {
  const uint32_t cours = Cours();
  Memo(cours, essai::SemainesBaseXiMrv(30, 40), "Tard");
  Memo(cours, essai::SemainesBaseXiMrv(1, 10), "Tôt");
  struct {
    int32_t Semaine;
    std::string Libelle;
  } cas[] = {{1, "Tôt"}, {10, "Tôt"}, {35, "Tard"}, {20, "avant"}, {0, "avant"}};
  for (const auto& c : cas) {
    // The label is passed in and overwritten when a memo covers the week. Weeks 20 and 0 have
    // none, so the caller's text must come back unchanged.
    std::string libelle = "avant";
    Memos().LibelleMemoSemaine(cours, c.Semaine, libelle);
    EXPECT_EQ(libelle, c.Libelle) << c.Semaine;
  }
}

TEST_F(LiensEtMemosDeCours, UnMemoSansCoursEstRefuse) {
  // The course is mandatory: neither 0 nor the number of a course that does not exist is accepted.
  EXPECT_ANY_THROW(Memo(0, essai::SemainesBaseXiMrv(1, 2), "Orphelin"));
  EXPECT_ANY_THROW(Memo(999, essai::SemainesBaseXiMrv(1, 2), "Orphelin"));
}

class RelationClasseSimulation : public ::testing::Test {
 protected:
  uint32_t Simulation(const char* ALibelle) {
    return FEssai.Table<TXiSimulation>().Creer(TypeSimulation{0, ALibelle, 0});
  }
  uint32_t Lien(uint32_t AClasse, uint32_t ASimulation) {
    // The helper takes the class first, but the row stores the simulation first. Both are
    // uint32_t, so the compiler would not notice a swap.
    return Liens().Creer(TypeRelationClasseSimulation{0, ASimulation, AClasse});
  }
  TXiRelationClasseSimulation& Liens() { return FEssai.Table<TXiRelationClasseSimulation>(); }

  essai::TBaseXiMrvEssai FEssai;
};

TEST_F(RelationClasseSimulation, UnSecondLienIdentiqueEstRefuse) {
  const uint32_t classe = FEssai.NouvelleClasse("6A");
  const uint32_t simulation = Simulation("Essai");
  Lien(classe, simulation);
  // The pair is unique, not the class: the same class may be linked to a second simulation.
  EXPECT_ANY_THROW(Lien(classe, simulation));
  EXPECT_NE(Lien(classe, Simulation("Autre")), 0u);
  EXPECT_EQ(Liens().SimulationsDeClasse(classe).size(), 2u);
}

TEST_F(RelationClasseSimulation, UnLienSansSimulationEstRefuse) {
  const uint32_t classe = FEssai.NouvelleClasse("6A");
  // The two ends are not treated alike: simulation 0 is refused and nothing is stored, while class
  // 0 is accepted below.
  EXPECT_ANY_THROW(Lien(classe, 0));
  EXPECT_EQ(Liens().NombreArticles(), 0u);
  EXPECT_NE(Lien(0, Simulation("Essai")), 0u);
}

TEST_F(RelationClasseSimulation, LesClassesDUneSimulationDansLOrdreDesClasses) {
  const uint32_t simulation = Simulation("Essai"), autre = Simulation("Autre");
  // 6B is created before 6A on purpose. It is expected first, which shows that the order does not
  // come from the class names.
  const uint32_t sixiemeB = FEssai.NouvelleClasse("6B"), sixiemeA = FEssai.NouvelleClasse("6A");
  const uint32_t lienB = Lien(sixiemeB, simulation);
  const uint32_t lienA = Lien(sixiemeA, simulation);
  // This link belongs to another simulation and must not show up in the lists below.
  Lien(sixiemeA, autre);
  EXPECT_EQ(Liens().ClassesDeSimulation(simulation), (std::vector<uint32_t>{sixiemeB, sixiemeA}));
  EXPECT_EQ(Liens().RelationsDeSimulation(simulation), (std::vector<uint32_t>{lienB, lienA}));
  EXPECT_EQ(Liens().ClassesDeSimulation(Simulation("Vide")), std::vector<uint32_t>{});
}

}  // namespace
}  // namespace calvane
