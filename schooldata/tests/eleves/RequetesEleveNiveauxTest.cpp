#include <gtest/gtest.h>

#include "schooldata/tests/eleves/RequetesEleveEssai.h"

namespace calvane {
namespace {

using essai::JourRequetesEleve;

class RequetesEleveNiveaux : public ::testing::Test {
 protected:
  uint32_t Niveau(std::string ALibelle, TypeOrigineCreationNiveau AOrigine, int32_t AMax0,
                  int32_t AMax1) {
    auto& niveaux = B.FBase->Table<TXiNiveau>();
    TypeNiveau niveau = niveaux.NouvelArticle();
    niveau.Libelle = std::move(ALibelle);
    niveau.OrigineCreation = AOrigine;
    niveau.NombreMaxDemandeFamille[0] = AMax0;
    niveau.NombreMaxDemandeFamille[1] = AMax1;
    return niveaux.Creer(niveau);
  }
  void NiveauDeClasse(uint32_t AClasse, uint32_t ANiveau) {
    TypeClasse classe = B.FClasses.Donnees(AClasse);
    classe.NumeroNiveau = ANiveau;
    B.FClasses.Modifier(AClasse, classe);
  }
  uint32_t Periode(std::string ALibelle, TDateTime ADebut, TDateTime AFin) {
    auto& periodes = B.FBase->Table<TXiPeriodeNotation>();
    TypePeriodeNotation periode = periodes.NouvelArticle();
    periode.Libelle = std::move(ALibelle);
    periode.DateDebut = ADebut;
    periode.DateFin = AFin;
    return periodes.Creer(periode);
  }

  essai::TRequetesEleveEssai B{{cCacheEnsemble}, 4};
  TRequetesEleve& R = *B.FRequetes;
};

TEST_F(RequetesEleveNiveaux, TheLevelOfAnOriginAndTheFamilyRequestMaximum) {
  const uint32_t sixieme = Niveau("6e", OCN_Pre_6EME, 2, 5);
  const uint32_t cinquieme = Niveau("5e", OCN_Pre_5EME, 4, 1);
  NiveauDeClasse(B.FClasseA, sixieme);
  NiveauDeClasse(B.FClasseB, cinquieme);
  // Pupil 1 in A all year, pupil 2 in A then B, pupil 3 in no class.
  B.Membre(1, TypeGenreRessource::Classe, B.FClasseA, JourRequetesEleve(9, 1));
  B.Membre(2, TypeGenreRessource::Classe, B.FClasseA, JourRequetesEleve(9, 1),
           JourRequetesEleve(12, 31));
  B.Membre(2, TypeGenreRessource::Classe, B.FClasseB, JourRequetesEleve(1, 1));

  EXPECT_TRUE(R.EstDansNiveauDOrigine(1, OCN_Pre_6EME));
  EXPECT_FALSE(R.EstDansNiveauDOrigine(1, OCN_Pre_5EME));
  EXPECT_TRUE(R.EstDansNiveauDOrigine(2, OCN_Pre_5EME));
  EXPECT_FALSE(R.EstDansNiveauDOrigine(3, OCN_Pre_6EME));

  EXPECT_EQ(R.NombreMaxDemandesFamille(1, 1), 5);
  // Both levels of the year count: the greater maximum wins.
  EXPECT_EQ(R.NombreMaxDemandesFamille(2, 0), 4);
  EXPECT_EQ(R.NombreMaxDemandesFamille(2, 1), 5);
  EXPECT_EQ(R.NombreMaxDemandesFamille(3, 0), 0);
  EXPECT_EQ(R.NombreMaxDemandesFamille(1, 2), 0);
}

TEST_F(RequetesEleveNiveaux, AClassWithoutLevelMatchesAnOriginThatNoLevelHas) {
  B.Membre(1, TypeGenreRessource::Classe, B.FClasseA, JourRequetesEleve(9, 1));
  EXPECT_TRUE(R.EstDansNiveauDOrigine(1, OCN_Pre_3EME));
  NiveauDeClasse(B.FClasseA, Niveau("4e", OCN_Pre_4EME, 0, 0));
  EXPECT_FALSE(R.EstDansNiveauDOrigine(1, OCN_Pre_3EME));
}

TEST_F(RequetesEleveNiveaux, PupilsOverAGradingPeriod) {
  const uint32_t t1 = Periode("T1", JourRequetesEleve(9, 1), JourRequetesEleve(11, 30));
  const uint32_t t2 = Periode("T2", JourRequetesEleve(12, 1), JourRequetesEleve(2, 28));
  B.Membre(1, TypeGenreRessource::Classe, B.FClasseA, JourRequetesEleve(9, 1),
           JourRequetesEleve(11, 30));
  B.Membre(2, TypeGenreRessource::Classe, B.FClasseA, JourRequetesEleve(12, 1));
  B.Membre(3, PartieDivision, B.FA1, JourRequetesEleve(9, 1), JourRequetesEleve(10, 1));
  B.Membre(4, PartieDivision, B.FB1, JourRequetesEleve(1, 10));

  TypeEnsembleCardinal un;
  un.Add(1u);
  TypeEnsembleCardinal deux;
  deux.Add(2u);
  EXPECT_TRUE(R.ElevesDeClasseSurPeriode(B.FClasseA, t1) == un);
  EXPECT_TRUE(R.ElevesDeClasseSurPeriode(B.FClasseA, t2) == deux);
  EXPECT_EQ(R.ElevesDeClasseSurPeriode(B.FClasseA, 99).Count(), 0);

  TypeEnsembleCardinal trois;
  trois.Add(3u);
  TypeEnsembleCardinal quatre;
  quatre.Add(4u);
  EXPECT_TRUE(R.ElevesDesComposantesDeGroupeSurPeriode(B.FGroupe, t1, 0) == trois);
  EXPECT_TRUE(R.ElevesDesComposantesDeGroupeSurPeriode(B.FGroupe, t2, 0) == quatre);
  EXPECT_EQ(R.ElevesDesComposantesDeGroupeSurPeriode(B.FGroupe, 99, 0).Count(), 0);
}

TEST_F(RequetesEleveNiveaux, WithoutCourseOfStudyThePupilsWhoseClassItIs) {
  B.Membre(1, TypeGenreRessource::Classe, B.FClasseA, JourRequetesEleve(9, 1));
  // Pupil 2 leaves A for B: B is his class over the year.
  B.Membre(2, TypeGenreRessource::Classe, B.FClasseA, JourRequetesEleve(9, 1),
           JourRequetesEleve(12, 31));
  B.Membre(2, TypeGenreRessource::Classe, B.FClasseB, JourRequetesEleve(1, 1));
  TypeEnsembleCardinal un;
  un.Add(1u);
  EXPECT_TRUE(R.ElevesDeFiliereOuDeClasse(0, B.FClasseA) == un);
}

}  // namespace
}  // namespace calvane
