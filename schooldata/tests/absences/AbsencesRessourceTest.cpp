/*
 * Exercises the resource absence table and its motive table directly, with no query layer between:
 * cover and overlap checks on inclusive place ranges, searches by resource, class and span, and
 * the rules that protect predefined motives. The fixture opens a base, keeps references to the two
 * tables and creates one predefined and one ordinary motive. The tests then add absences for bare
 * resource numbers and compare what the tables answer, including for missing rows.
 */
#include <gtest/gtest.h>

#include "schooldata/absences/TableMrv_AbsenceRessource.h"
#include "schooldata/tests/tables/BaseTablesEssai.h"

namespace calvane {
namespace {

// Absences of resources (the kind tables are not associated in the test base).
class AbsencesRessource : public ::testing::Test {
 protected:
  uint32_t Motif(const char* ALibelle, TypeStatutMotif AStatutProfesseur = SMAucun,
                 TypeOrigineCreationMotifAbsenceRessource AOrigine = OCMAR_Utilisateur) {
    TypeMotifAbsenceRessource motif;
    motif.Libelle = ALibelle;
    motif.OrigineCreation = AOrigine;
    motif.StatutMotif[Professeur] = AStatutProfesseur;
    return FMotifs.Creer(motif);
  }
  uint32_t Absence(TypeGenreRessource AGenre, uint32_t ANumero, uint32_t ADebut, uint32_t AFin,
                   uint32_t AMotif) {
    return FTable.Creer({0, ADebut, AFin, AMotif, AGenre, ANumero, ""});
  }

  // Declaration order matters here: the two motives at the end are created through FMotifs, which
  // itself refers into FBase.
  std::unique_ptr<essai::TBaseTablesEssai> FBase = CreerBaseXi<essai::TBaseTablesEssai>();
  TXiMotifAbsenceRessource& FMotifs = FBase->Table<TXiMotifAbsenceRessource>();
  TXiAbsenceRessource& FTable = FBase->Table<TXiAbsenceRessource>();
  uint32_t FMaladie = Motif("Maladie", SMAucun, OCMAR_Pre_Maladie);
  uint32_t FSortie = Motif("Sortie", Accompagnateur);
};

TEST_F(AbsencesRessource, AnAbsenceOfOnePlaceCoversItAlone) {
  const uint32_t a = Absence(Professeur, 1, 40, 40, FMaladie);
  EXPECT_TRUE(FTable.AbsenceCouvre(a, 40, 40));
  EXPECT_FALSE(FTable.AbsenceCouvre(a, 39, 40));
  EXPECT_FALSE(FTable.AbsenceChevauche(a, 41, 45));
  EXPECT_TRUE(FTable.AbsenceChevauche(a, 30, 40));
  // Asking about the cover of a missing absence throws, whereas EstAbsenceAvecAccompagnateurs
  // answers false for the same number 999.
  EXPECT_THROW(FTable.AbsenceCouvre(999, 1, 1), EExceptionArticleInexistant);
}

TEST_F(AbsencesRessource, TheCoveringAbsenceThatEndsFirst) {
  Absence(Professeur, 1, 10, 30, FMaladie);
  const uint32_t courte = Absence(Professeur, 1, 15, 20, FSortie);
  uint32_t trouvee = 99;
  // Both absences cover place 18; 15 to 20 is returned rather than 10 to 30 because it ends first.
  EXPECT_TRUE(FTable.AbsenceALaPlace(Professeur, 1, 18, trouvee));
  EXPECT_EQ(trouvee, courte);
  EXPECT_FALSE(FTable.AbsenceALaPlace(Professeur, 1, 31, trouvee));
  // The variable still held the previous hit, so a failed search has to write 0 itself.
  EXPECT_EQ(trouvee, 0u);
  EXPECT_FALSE(FTable.AbsenceALaPlace(Salle, 1, 18, trouvee));
  // One absence per resource, motive and first place.
  EXPECT_ANY_THROW(Absence(Professeur, 1, 15, 16, FSortie));
}

TEST_F(AbsencesRessource, ClassAbsencesMeetingASpan) {
  const uint32_t avant = Absence(TypeGenreRessource::Classe, 3, 5, 9, FMaladie);
  const uint32_t touche = Absence(TypeGenreRessource::Classe, 3, 6, 10, FSortie);
  Absence(TypeGenreRessource::Classe, 3, 21, 25, FMaladie);
  Absence(TypeGenreRessource::Classe, 4, 10, 12, FMaladie);
  // With inclusive ends, 6 to 10 meets the span at place 10, 5 to 9 stops one place short and 21
  // to 25 starts one place late.
  EXPECT_EQ(FTable.AbsencesDeClasseEntre(3, 10, 20), std::vector<uint32_t>{touche});
  EXPECT_EQ(FTable.AbsencesDeClasseEntre(3, 9, 20), (std::vector<uint32_t>{avant, touche}));
  EXPECT_EQ(FTable.AbsencesDeGenre(TypeGenreRessource::Classe).size(), 4u);
  EXPECT_TRUE(FTable.AbsencesDeMemeMotif({avant}));
  // An empty list shares no motive, so the answer is false and not vacuously true.
  EXPECT_FALSE(FTable.AbsencesDeMemeMotif({}));
  EXPECT_FALSE(FTable.AbsencesDeMemeMotif({avant, touche}));
  EXPECT_TRUE(FTable.EstAbsenceAvecAccompagnateurs(touche));
  EXPECT_FALSE(FTable.EstAbsenceAvecAccompagnateurs(avant));
  EXPECT_FALSE(FTable.EstAbsenceAvecAccompagnateurs(999));
}

TEST_F(AbsencesRessource, PredefinedMotivesMayChangeButNotGo) {
  EXPECT_TRUE(FMotifs.EstMotifPredefini(FMaladie));
  EXPECT_FALSE(FMotifs.SuppressionAutorisee(FMaladie));
  EXPECT_TRUE(FMotifs.ModificationAutorisee(FMaladie));
  EXPECT_FALSE(FMotifs.EstMotifPredefini(FSortie));
  EXPECT_TRUE(FMotifs.SuppressionAutorisee(FSortie));
  EXPECT_EQ(FMotifs.StatutMotifDeGenre(FSortie, Professeur), Accompagnateur);
  EXPECT_EQ(FMotifs.StatutMotifDeGenre(999, Professeur), SMAucun);
  FMotifs.DefinirMotifPredefini(OCMAR_Pre_Maladie, FMaladie);
  EXPECT_EQ(FMotifs.MotifPredefini(OCMAR_Pre_Maladie), FMaladie);
  FMotifs.Vider();
  // Emptying the table also drops the predefined link set just above; otherwise it would still
  // give the number of a deleted row.
  EXPECT_EQ(FMotifs.MotifPredefini(OCMAR_Pre_Maladie), 0u);
}

}  // namespace
}  // namespace calvane
