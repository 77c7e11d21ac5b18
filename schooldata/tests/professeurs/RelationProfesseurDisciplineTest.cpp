/*
 * Tests the links between teachers and disciplines, and the inspector queries built on them. A
 * link carries the hours that a discipline brings, from which come the totals, the order by
 * contribution and the choice of a main discipline. The fixture prepares an account, a status and
 * disciplines A and B; its helpers then create teachers and link them. The last test adds an
 * inspector with the disciplines followed, and joins both link tables through a query object.
 */
#include <gtest/gtest.h>

#include <string>

#include "schooldata/matieres/TableMrv_Discipline.h"
#include "schooldata/professeurs/Requetes_Inspecteur.h"
#include "schooldata/professeurs/TableMrv_InspecteurPedagogique.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_RelationInspecteurDiscipline.h"
#include "schooldata/professeurs/TableMrv_RelationProfesseurDiscipline.h"
#include "schooldata/tests/tables/BaseTablesEssai.h"

namespace calvane {
namespace {

class DisciplinesDesProfesseurs : public ::testing::Test {
 protected:
  // The status goes in before the disciplines and well before the first teacher, whose blank row
  // takes its status from that table.
  DisciplinesDesProfesseurs() {
    TypeAuthentifiant compte = FComptesDiscipline.NouvelArticle();
    compte.Login.Creer("prof");
    FCompteDiscipline = FComptesDiscipline.Creer(compte);
    FBase->Table<TXiStatut>().Creer(TypeStatut{0, OCST_Pre_Definitif, "Définitif", STP_Definitif});
    FDisciplineA = Discipline("A");
    FDisciplineB = Discipline("B");
  }
  uint32_t Discipline(const std::string& ANom) {
    TypeDiscipline discipline = FDisciplinesEssai.NouvelArticle();
    discipline.Nom = ANom;
    return FDisciplinesEssai.Creer(discipline);
  }
  // ARecrutement is stored on the teacher alone and creates no link, so a teacher can be recruited
  // in a discipline that the link table does not give them. Passing 0 means no recruitment
  // discipline.
  uint32_t Professeur(const std::string& ANom, uint32_t ARecrutement) {
    TypeProfesseur professeur = FProfesseursEssai.NouvelArticle();
    professeur.Nom = ANom;
    professeur.NumeroAuthentifiant = FCompteDiscipline;
    professeur.NumeroAuthentifiantENT = FCompteDiscipline;
    professeur.NumeroAuthentifiantDalvarin = FCompteDiscipline;
    professeur.NumeroContraintes =
        FContraintesDiscipline.Creer(FContraintesDiscipline.NouvelArticle());
    professeur.NumeroDisciplineRecrut = ARecrutement;
    return FProfesseursEssai.Creer(professeur);
  }
  // Takes hours and stores a fraction of a day: 6 hours become 0.25.
  uint32_t Lier(uint32_t AProfesseur, uint32_t ADiscipline, double AHeures) {
    TypeRelationProfesseurDiscipline relation = FRelations.NouvelArticle();
    relation.NumeroProfesseur = AProfesseur;
    relation.NumeroDiscipline = ADiscipline;
    relation.ApportHoraire = TypeDuree(AHeures / 24);
    return FRelations.Creer(relation);
  }

  // Comes first because the references below are initialised from it in declaration order.
  std::unique_ptr<essai::TBaseTablesEssai> FBase = essai::BaseAvecLignesSpeciales();
  TXiAuthentifiant& FComptesDiscipline = FBase->Table<TXiAuthentifiant>();
  TXiContraintesProfesseur& FContraintesDiscipline = FBase->Table<TXiContraintesProfesseur>();
  TXiProfesseur& FProfesseursEssai = FBase->Table<TXiProfesseur>();
  TXiDiscipline& FDisciplinesEssai = FBase->Table<TXiDiscipline>();
  TXiRelationProfesseurDiscipline& FRelations = FBase->Table<TXiRelationProfesseurDiscipline>();
  uint32_t FCompteDiscipline = 0;
  uint32_t FDisciplineA = 0;
  uint32_t FDisciplineB = 0;
};

// A (4 h) and B (10 h): the recruitment discipline wins when the teacher has
// it, else the one bringing the most hours.
TEST_F(DisciplinesDesProfesseurs, DisciplinePrincipale) {
  // The three teachers get identical links and differ in recruitment alone: A, nothing, and a
  // third discipline they are not linked to. Any difference in their main discipline therefore
  // comes from that field.
  const uint32_t recrute = Professeur("Recrute", FDisciplineA);
  const uint32_t libre = Professeur("Libre", 0);
  const uint32_t ailleurs = Professeur("Ailleurs", Discipline("C"));
  for (uint32_t professeur : {recrute, libre, ailleurs}) {
    Lier(professeur, FDisciplineA, 4);
    Lier(professeur, FDisciplineB, 10);
  }
  // A wins with 4 hours against 10 because it is the recruitment discipline. The other two
  // teachers fall back on B, the larger contribution.
  EXPECT_EQ(FRelations.DisciplinePrincipale(recrute), FDisciplineA);
  EXPECT_EQ(FRelations.DisciplinePrincipale(libre), FDisciplineB);
  EXPECT_EQ(FRelations.DisciplinePrincipale(ailleurs), FDisciplineB);
  // Sorted by falling hours, B (10) comes before A (4). The plain list below returns the same
  // links as A, B, so the two calls are not interchangeable where order matters.
  EXPECT_EQ(FRelations.DisciplinesDeProfesseurParApport(recrute),
            (std::vector<uint32_t>{FDisciplineB, FDisciplineA}));
  EXPECT_EQ(FRelations.DisciplinesDeProfesseur(recrute),
            (std::vector<uint32_t>{FDisciplineA, FDisciplineB}));
  // 4 + 10 hours, again as a fraction of a day.
  EXPECT_DOUBLE_EQ(static_cast<double>(FRelations.ApportHoraireTotal(recrute)), 14.0 / 24);
  EXPECT_EQ(FRelations.ProfesseursDeDiscipline(FDisciplineB),
            (std::vector<uint32_t>{recrute, libre, ailleurs}));

  // A single discipline is the main one whatever the recruitment.
  const uint32_t seul = Professeur("Seul", FDisciplineA);
  Lier(seul, FDisciplineB, 1);
  EXPECT_EQ(FRelations.DisciplinePrincipale(seul), FDisciplineB);
  // With no link at all the answer is 0, even though a recruitment discipline is set: that field
  // does not stand in for a link.
  EXPECT_EQ(FRelations.DisciplinePrincipale(Professeur("Aucune", FDisciplineA)), 0u);
}

TEST_F(DisciplinesDesProfesseurs, ApportSansLienNul) {
  const uint32_t professeur = Professeur("P", 0);
  Lier(professeur, FDisciplineA, 3);
  // A missing link counts as zero hours and as row number 0, without raising, so callers can add
  // contributions up without checking for the link first.
  EXPECT_EQ(static_cast<double>(FRelations.ApportHoraireDe(professeur, FDisciplineB)), 0.0);
  EXPECT_EQ(FRelations.RelationProfesseurDiscipline(professeur, FDisciplineB), 0u);
  EXPECT_DOUBLE_EQ(static_cast<double>(FRelations.ApportHoraireDe(professeur, FDisciplineA)),
                   3.0 / 24);
}

// The union of the teachers of the inspector's disciplines, in increasing
// order; a discipline deleted from the discipline table brings none.
TEST_F(DisciplinesDesProfesseurs, ProfesseursDInspecteur) {
  auto& inspecteurs = FBase->Table<TXiInspecteurPedagogique>();
  auto& suivies = FBase->Table<TXiRelationInspecteurDiscipline>();
  TypeInspecteurPedagogique inspecteur = inspecteurs.NouvelArticle();
  inspecteur.Nom = "Inspecteur";
  inspecteur.NumeroAuthentifiant = FCompteDiscipline;
  inspecteur.NumeroAuthentifiantENT = FCompteDiscipline;
  const uint32_t numeroInspecteur = inspecteurs.Creer(inspecteur);
  const uint32_t disciplineC = Discipline("C");
  const uint32_t p1 = Professeur("P1", 0);
  const uint32_t p2 = Professeur("P2", 0);
  const uint32_t p3 = Professeur("P3", 0);
  // p2 is linked before p1, so the expected p1, p2 cannot come from the order of linking. p2 also
  // belongs to both A and B, and must still be listed once.
  Lier(p2, FDisciplineA, 1);
  Lier(p1, FDisciplineA, 1);
  Lier(p2, FDisciplineB, 1);
  // The inspector does not follow C, so p3 is the teacher that has to be left out.
  Lier(p3, disciplineC, 1);
  // Followed disciplines are stored B first; the last expectation reads them back as A, B, in
  // increasing number rather than in order of creation.
  for (uint32_t discipline : {FDisciplineB, FDisciplineA}) {
    TypeRelationInspecteurDiscipline suivie = suivies.NouvelArticle();
    suivie.NumeroInspecteur = numeroInspecteur;
    suivie.NumeroDiscipline = discipline;
    suivies.Creer(suivie);
  }
  TRequetesInspecteur requetes(FDisciplinesEssai, suivies, FRelations, inspecteurs);
  EXPECT_EQ(requetes.ProfesseursDInspecteur(numeroInspecteur), (std::vector<uint32_t>{p1, p2}));
  EXPECT_TRUE(requetes.EstProfesseurDInspecteur(p2, numeroInspecteur));
  EXPECT_FALSE(requetes.EstProfesseurDInspecteur(p3, numeroInspecteur));
  // Number 0, no teacher, is answered with false like any teacher outside the list.
  EXPECT_FALSE(requetes.EstProfesseurDInspecteur(0, numeroInspecteur));
  // An inspector number without a row gives an empty list here and does not raise.
  EXPECT_TRUE(requetes.ProfesseursDInspecteur(numeroInspecteur + 50).empty());
  EXPECT_EQ(suivies.DisciplinesDInspecteur(numeroInspecteur),
            (std::vector<uint32_t>{FDisciplineA, FDisciplineB}));
}

}  // namespace
}  // namespace calvane
