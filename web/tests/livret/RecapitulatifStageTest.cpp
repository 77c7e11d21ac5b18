// The summary of a pupil's internships the vocational booklet prints: years latest first, a
// sub-title and a row per period, the company's and the appraisals' texts with their bold marks.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "schooldata/entreprises/TableMrv_Entreprise.h"
#include "schooldata/stages/TableMrv_DatesStage.h"
#include "schooldata/stages/TableMrv_RelationStageProfesseur.h"
#include "schooldata/stages/TableMrv_SessionDeStage.h"
#include "schooldata/stages/TableMrv_Stage.h"
#include "schooldata/stages/TableMrv_SujetDeStage.h"
#include "schooldata/tests/moyennes/BaseMoyennesEssai.h"
#include "web/livret/TableAffCvl_RecapitulatifStage.h"

namespace calvane {
namespace {

// The opening mark holds a slash and the closing mark a backslash, which is doubled only in the
// source. The expected texts below are built from these two constants, so they must match the
// table's marks byte for byte.
const std::string KGras = "\a/B\b";
const std::string KFinGras = "\a\\B\b";

// Martin of 3A; the school year begins in 2025.
class RecapitulatifStageTest : public ::testing::Test, public essai::TBaseMoyennesEssai {
 protected:
  // One session and one company serve all the internships of a test. They are created here because
  // Stage stores their numbers.
  RecapitulatifStageTest() {
    TypeSessionDeStage session = Table<TXiSessionDeStage>().NouvelArticle();
    session.Libelle = "PFMP";
    FSession = Ligne<TXiSessionDeStage>(session);
    TypeEntreprise entreprise = Table<TXiEntreprise>().NouvelArticle();
    entreprise.RaisonSociale = "Garage Martin";
    FEntreprise = Ligne<TXiEntreprise>(entreprise);
  }

  template <class X, class T>
  uint32_t Ligne(const T& ALigne) {
    // The argument is copied because its identifier is replaced. The counter is shared by all the
    // tables, so rows get 901, 902 and so on, and no two rows made here have the same one.
    T ligne = ALigne;
    ligne.Ident = 900 + ++FIdents;
    // The qualified name calls the base class's Creer directly, even if X declares its own. That
    // one takes a pointer to the row, so this template serves any table.
    return Table<X>().TCustomXi::Creer(&ligne);
  }
  // An internship of Martin's with those periods.
  uint32_t Stage(const std::vector<std::pair<TDateTime, TDateTime>>& APeriodes,
                 const std::string& ASujet = {}) {
    // An empty list of periods is allowed and gives an internship without dates. The subject and
    // its detailed text are filled only when ASujet is given.
    TypeStage stage = Table<TXiStage>().NouvelArticle();
    stage.NumeroEleve = FEleve3A;
    stage.NumeroSessionDeStage = FSession;
    stage.NumeroEntreprise = FEntreprise;
    if (!ASujet.empty()) {
      TypeSujetDeStage sujet = Table<TXiSujetDeStage>().NouvelArticle();
      sujet.Libelle = ASujet;
      stage.NumeroSujetDeStage = Ligne<TXiSujetDeStage>(sujet);
      stage.SujetDetaille = "Vidanges";
    }
    // The internship is created before its periods because each of them stores its number.
    const uint32_t numero = Ligne<TXiStage>(stage);
    for (const auto& [debut, fin] : APeriodes)
      Ligne<TXiDatesStage>(TypeDatesStage{0, numero, debut, fin});
    return numero;
  }
  void Professeur(uint32_t AStage, uint32_t AProfesseur, int32_t AOrdre, std::string ATexte) {
    Ligne<TXiRelationStageProfesseur>(
        TypeRelationStageProfesseur{0, AStage, AProfesseur, AOrdre, std::move(ATexte)});
  }
  // The display lines: 'A' a year's heading, 'S' a sub-title, 'L' an internship's row.
  static std::string Genres(const TXiAffichageRecapitulatifStage& ATable) {
    // Rows are numbered from 1, and the walk ends when LigneAffichee returns false. The parent is
    // tested first: a row without one is a year's heading, whatever its other fields hold.
    std::string genres;
    uint32_t numero = 0;
    TypeAffichageRecapitulatifStage ligne;
    for (int32_t rang = 1; ATable.LigneAffichee(rang, numero, ligne); ++rang)
      genres += ligne.FNumeroPere == 0 ? 'A' : (ligne.FEstSoustitre ? 'S' : 'L');
    return genres;
  }
  // A missing row is reported as a failure but does not stop the test: a default row is returned.
  // For that reason the tests first assert the number and kind of rows.
  static TypeAffichageRecapitulatifStage Affichee(const TXiAffichageRecapitulatifStage& ATable,
                                                  int32_t ALigne) {
    uint32_t numero = 0;
    TypeAffichageRecapitulatifStage ligne;
    EXPECT_TRUE(ATable.LigneAffichee(ALigne, numero, ligne)) << ALigne;
    return ligne;
  }

  uint32_t FSession = 0;
  uint32_t FEntreprise = 0;
  uint32_t FIdents = 0;
};

TEST(NomEnGrasTest, ABlankNameGivesNothingAndANameItsBoldLine) {
  struct TCas {
    std::string Texte;
    std::string Attendu;
  };
  // Spaces around a name are removed before the marks are added, and the line break belongs to the
  // result. A blank name gives an empty string, without marks or a line break.
  const TCas cas[] = {
      {"  DUPONT Jean ", KGras + "DUPONT Jean" + KFinGras + "\r\n"}, {"   ", ""}, {"", ""}};
  for (const TCas& un : cas)
    EXPECT_EQ(TXiAffichageRecapitulatifStage::NomEnGras(un.Texte), un.Attendu) << un.Texte;
}

TEST_F(RecapitulatifStageTest, TheLaterSchoolYearComesFirstEachPeriodUnderItsSubTitle) {
  // The older internship is created first, so an order that merely followed creation would fail.
  // January 2025 belongs to the school year begun in 2024, and November 2025 to that of 2025.
  const uint32_t ancien = Stage({{EncoderDate(2025, 1, 6), EncoderDate(2025, 1, 17)}});
  const uint32_t recent = Stage({{EncoderDate(2025, 11, 3), EncoderDate(2025, 11, 14)}});
  TXiAffichageRecapitulatifStage table(*FBase, EncoderDate(2025, 12, 9));
  table.RemplirPourEleve(FEleve3A);
  // Rows 1 to 3 are the 2025 heading, sub-title and internship, and rows 4 to 6 the same for 2024.
  // The row numbers below rest on this.
  ASSERT_EQ(Genres(table), "ASLASL");
  EXPECT_EQ(table.NombreDeLignesVisibles(), 6);
  EXPECT_EQ(Affichee(table, 1).FAnnee, 2025);
  EXPECT_EQ(Affichee(table, 3).FNumeroStage, recent);
  EXPECT_EQ(Affichee(table, 4).FAnnee, 2024);
  EXPECT_EQ(Affichee(table, 6).FNumeroStage, ancien);
  EXPECT_EQ(Affichee(table, 6).FDateDebut, EncoderDate(2025, 1, 6));
  EXPECT_EQ(Affichee(table, 6).FDateFin, EncoderDate(2025, 1, 17));
  // Only the internship's row carries the company.
  EXPECT_EQ(Affichee(table, 2).FNomEntreprise, "");
  // Only the beginning is compared, since other details of the company may follow its name.
  EXPECT_EQ(Affichee(table, 3).FNomEntreprise.rfind(KGras + "Garage Martin" + KFinGras, 0), 0u)
      << Affichee(table, 3).FNomEntreprise;
  // A second fill shows the same rows again.
  table.RemplirPourEleve(FEleve3A);
  EXPECT_EQ(Genres(table), "ASLASL");
  uint32_t numero = 0;
  TypeAffichageRecapitulatifStage ligne;
  // Row 7 is just past the six: the call returns false and leaves the number at 0.
  EXPECT_FALSE(table.LigneAffichee(7, numero, ligne));
  EXPECT_EQ(numero, 0u);
}

TEST_F(RecapitulatifStageTest, AnInternshipWithoutPeriodTakesOneRowDatedZeroInItsCampaignsYear) {
  Stage({});
  TXiAffichageRecapitulatifStage table(*FBase, EncoderDate(2025, 12, 9));
  table.RemplirPourEleve(FEleve3A);
  // Even without a period, the internship keeps a year's heading and a sub-title above its row.
  ASSERT_EQ(Genres(table), "ASL");
  EXPECT_EQ(Affichee(table, 1).FAnnee, 2025);
  EXPECT_EQ(Affichee(table, 3).FDateDebut, 0);
  EXPECT_EQ(Affichee(table, 3).FDateFin, 0);
}

// Each period of a year keeps its own row, also when the table is filled again.
TEST_F(RecapitulatifStageTest, TwoPeriodsOfOneYearKeepTheirOwnRows) {
  // November 2025 and February 2026 fall in the same school year, so they share one heading, and
  // each period has its own sub-title and row.
  Stage({{EncoderDate(2025, 11, 3), EncoderDate(2025, 11, 7)},
         {EncoderDate(2026, 2, 2), EncoderDate(2026, 2, 6)}});
  TXiAffichageRecapitulatifStage table(*FBase, EncoderDate(2025, 12, 9));
  // The second pass fills the same table object again: rows left from the first would show as
  // extra letters.
  for (int passage = 0; passage < 2; ++passage) {
    table.RemplirPourEleve(FEleve3A);
    ASSERT_EQ(Genres(table), "ASLSL") << passage;
    EXPECT_EQ(Affichee(table, 3).FDateDebut, EncoderDate(2025, 11, 3));
    EXPECT_EQ(Affichee(table, 5).FDateDebut, EncoderDate(2026, 2, 2));
  }
}

TEST_F(RecapitulatifStageTest, TheTeachersAppraisalsFollowEachOtherAfterAnEmptyLine) {
  const uint32_t stage = Stage({{EncoderDate(2025, 11, 3), EncoderDate(2025, 11, 7)}}, "Mécanique");
  Professeur(stage, FTitulaire, 1, "Sérieux");
  Professeur(stage, FAutre, 2, "Motivé");
  TXiAffichageRecapitulatifStage table(*FBase, EncoderDate(2025, 12, 9));
  table.RemplirPourEleve(FEleve3A);
  const TypeAffichageRecapitulatifStage ligne = Affichee(table, 3);
  // Each name is in bold and an empty line separates the two teachers. The first appraisal comes
  // one line break after the name, the second comes after two.
  EXPECT_EQ(ligne.StrProfesseursAppreciations, KGras + "Titulaire" + KFinGras + "\r\nSérieux" +
                                                   "\r\n\r\n" + KGras + "Autre" + KFinGras +
                                                   "\r\n\r\nMotivé");
  // The subject follows the same pattern: its label in bold, then the detailed text on the next
  // line.
  EXPECT_EQ(ligne.FSujetStage, KGras + "Mécanique" + KFinGras + "\r\nVidanges");
  EXPECT_EQ(ligne.StrSession, "PFMP");
}

TEST_F(RecapitulatifStageTest, ATeacherWithoutNameAddsOnlyHisAppraisal) {
  const uint32_t stage = Stage({{EncoderDate(2025, 11, 3), EncoderDate(2025, 11, 7)}});
  // The table's own empty teacher has no name to show. The result is then the appraisal alone,
  // with no marks and no line break before it.
  Professeur(stage, Table<TXiProfesseur>().ProfesseurVide, 1, "Bien");
  TXiAffichageRecapitulatifStage table(*FBase, EncoderDate(2025, 12, 9));
  table.RemplirPourEleve(FEleve3A);
  EXPECT_EQ(Affichee(table, 3).StrProfesseursAppreciations, "Bien");
}

}  // namespace
}  // namespace calvane
