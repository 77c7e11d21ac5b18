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
    return Motifs.Creer(motif);
  }
  uint32_t Absence(TypeGenreRessource AGenre, uint32_t ANumero, uint32_t ADebut, uint32_t AFin,
                   uint32_t AMotif) {
    return Table.Creer({0, ADebut, AFin, AMotif, AGenre, ANumero, ""});
  }

  std::unique_ptr<essai::TBaseTablesEssai> Base = CreerBaseXi<essai::TBaseTablesEssai>();
  TXiMotifAbsenceRessource& Motifs = Base->Table<TXiMotifAbsenceRessource>();
  TXiAbsenceRessource& Table = Base->Table<TXiAbsenceRessource>();
  uint32_t Maladie = Motif("Maladie", SMAucun, OCMAR_Pre_Maladie);
  uint32_t Sortie = Motif("Sortie", Accompagnateur);
};

TEST_F(AbsencesRessource, AnAbsenceOfOnePlaceCoversItAlone) {
  const uint32_t a = Absence(Professeur, 1, 40, 40, Maladie);
  EXPECT_TRUE(Table.AbsenceCouvre(a, 40, 40));
  EXPECT_FALSE(Table.AbsenceCouvre(a, 39, 40));
  EXPECT_FALSE(Table.AbsenceChevauche(a, 41, 45));
  EXPECT_TRUE(Table.AbsenceChevauche(a, 30, 40));
  EXPECT_THROW(Table.AbsenceCouvre(999, 1, 1), EExceptionArticleInexistant);
}

TEST_F(AbsencesRessource, TheCoveringAbsenceThatEndsFirst) {
  Absence(Professeur, 1, 10, 30, Maladie);
  const uint32_t courte = Absence(Professeur, 1, 15, 20, Sortie);
  uint32_t trouvee = 99;
  EXPECT_TRUE(Table.AbsenceALaPlace(Professeur, 1, 18, trouvee));
  EXPECT_EQ(trouvee, courte);
  EXPECT_FALSE(Table.AbsenceALaPlace(Professeur, 1, 31, trouvee));
  EXPECT_EQ(trouvee, 0u);
  EXPECT_FALSE(Table.AbsenceALaPlace(Salle, 1, 18, trouvee));
  // One absence per resource, motive and first place.
  EXPECT_ANY_THROW(Absence(Professeur, 1, 15, 16, Sortie));
}

TEST_F(AbsencesRessource, ClassAbsencesMeetingASpan) {
  const uint32_t avant = Absence(TypeGenreRessource::Classe, 3, 5, 9, Maladie);
  const uint32_t touche = Absence(TypeGenreRessource::Classe, 3, 6, 10, Sortie);
  Absence(TypeGenreRessource::Classe, 3, 21, 25, Maladie);
  Absence(TypeGenreRessource::Classe, 4, 10, 12, Maladie);
  EXPECT_EQ(Table.AbsencesDeClasseEntre(3, 10, 20), std::vector<uint32_t>{touche});
  EXPECT_EQ(Table.AbsencesDeClasseEntre(3, 9, 20), (std::vector<uint32_t>{avant, touche}));
  EXPECT_EQ(Table.AbsencesDeGenre(TypeGenreRessource::Classe).size(), 4u);
  EXPECT_TRUE(Table.AbsencesDeMemeMotif({avant}));
  EXPECT_FALSE(Table.AbsencesDeMemeMotif({}));
  EXPECT_FALSE(Table.AbsencesDeMemeMotif({avant, touche}));
  EXPECT_TRUE(Table.EstAbsenceAvecAccompagnateurs(touche));
  EXPECT_FALSE(Table.EstAbsenceAvecAccompagnateurs(avant));
  EXPECT_FALSE(Table.EstAbsenceAvecAccompagnateurs(999));
}

TEST_F(AbsencesRessource, PredefinedMotivesMayChangeButNotGo) {
  EXPECT_TRUE(Motifs.EstMotifPredefini(Maladie));
  EXPECT_FALSE(Motifs.SuppressionAutorisee(Maladie));
  EXPECT_TRUE(Motifs.ModificationAutorisee(Maladie));
  EXPECT_FALSE(Motifs.EstMotifPredefini(Sortie));
  EXPECT_TRUE(Motifs.SuppressionAutorisee(Sortie));
  EXPECT_EQ(Motifs.StatutMotifDeGenre(Sortie, Professeur), Accompagnateur);
  EXPECT_EQ(Motifs.StatutMotifDeGenre(999, Professeur), SMAucun);
  Motifs.DefinirMotifPredefini(OCMAR_Pre_Maladie, Maladie);
  EXPECT_EQ(Motifs.MotifPredefini(OCMAR_Pre_Maladie), Maladie);
  Motifs.Vider();
  EXPECT_EQ(Motifs.MotifPredefini(OCMAR_Pre_Maladie), 0u);
}

}  // namespace
}  // namespace calvane
