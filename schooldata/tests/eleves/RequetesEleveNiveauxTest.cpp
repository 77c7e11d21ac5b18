#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "schooldata/niveaux/TableMrv_Filiere.h"
#include "schooldata/notation/TableMrv_InfosLivretScolaireEleve.h"
#include "schooldata/tests/base/CreerSansControle.h"
#include "schooldata/tests/eleves/RequetesEleveEssai.h"

namespace calvane {
namespace {

using essai::JourRequetesEleve;

class RequetesEleveNiveaux : public ::testing::Test {
 protected:
  uint32_t Niveau(std::string ALibelle, TypeOrigineCreationNiveau AOrigine, int32_t AMax0,
                  int32_t AMax1) {
    auto& niveaux = FEssai.FBase->Table<TXiNiveau>();
    TypeNiveau niveau = niveaux.NouvelArticle();
    niveau.Libelle = std::move(ALibelle);
    niveau.OrigineCreation = AOrigine;
    niveau.NombreMaxDemandeFamille[0] = AMax0;
    niveau.NombreMaxDemandeFamille[1] = AMax1;
    return niveaux.Creer(niveau);
  }
  void NiveauDeClasse(uint32_t AClasse, uint32_t ANiveau) {
    TypeClasse classe = FEssai.FClasses.Donnees(AClasse);
    classe.NumeroNiveau = ANiveau;
    FEssai.FClasses.Modifier(AClasse, classe);
  }
  uint32_t Periode(std::string ALibelle, TDateTime ADebut, TDateTime AFin) {
    auto& periodes = FEssai.FBase->Table<TXiPeriodeNotation>();
    TypePeriodeNotation periode = periodes.NouvelArticle();
    periode.Libelle = std::move(ALibelle);
    periode.DateDebut = ADebut;
    periode.DateFin = AFin;
    return periodes.Creer(periode);
  }

  essai::TRequetesEleveEssai FEssai{{cCacheEnsemble}, 4};
  TRequetesEleve& FRequetes = *FEssai.FRequetes;
};

TEST_F(RequetesEleveNiveaux, TheLevelOfAnOriginAndTheFamilyRequestMaximum) {
  const uint32_t sixieme = Niveau("6e", OCN_Pre_6EME, 2, 5);
  const uint32_t cinquieme = Niveau("5e", OCN_Pre_5EME, 4, 1);
  NiveauDeClasse(FEssai.FClasseA, sixieme);
  NiveauDeClasse(FEssai.FClasseB, cinquieme);
  // Pupil 1 in A all year, pupil 2 in A then B, pupil 3 in no class.
  FEssai.Membre(1, TypeGenreRessource::Classe, FEssai.FClasseA, JourRequetesEleve(9, 1));
  FEssai.Membre(2, TypeGenreRessource::Classe, FEssai.FClasseA, JourRequetesEleve(9, 1),
                JourRequetesEleve(12, 31));
  FEssai.Membre(2, TypeGenreRessource::Classe, FEssai.FClasseB, JourRequetesEleve(1, 1));

  EXPECT_TRUE(FRequetes.EstDansNiveauDOrigine(1, OCN_Pre_6EME));
  EXPECT_FALSE(FRequetes.EstDansNiveauDOrigine(1, OCN_Pre_5EME));
  EXPECT_TRUE(FRequetes.EstDansNiveauDOrigine(2, OCN_Pre_5EME));
  EXPECT_FALSE(FRequetes.EstDansNiveauDOrigine(3, OCN_Pre_6EME));

  EXPECT_EQ(FRequetes.NombreMaxDemandesFamille(1, 1), 5);
  // Both levels of the year count: the greater maximum wins.
  EXPECT_EQ(FRequetes.NombreMaxDemandesFamille(2, 0), 4);
  EXPECT_EQ(FRequetes.NombreMaxDemandesFamille(2, 1), 5);
  EXPECT_EQ(FRequetes.NombreMaxDemandesFamille(3, 0), 0);
  EXPECT_EQ(FRequetes.NombreMaxDemandesFamille(1, 2), 0);
}

TEST_F(RequetesEleveNiveaux, AClassWithoutLevelMatchesAnOriginThatNoLevelHas) {
  FEssai.Membre(1, TypeGenreRessource::Classe, FEssai.FClasseA, JourRequetesEleve(9, 1));
  EXPECT_TRUE(FRequetes.EstDansNiveauDOrigine(1, OCN_Pre_3EME));
  NiveauDeClasse(FEssai.FClasseA, Niveau("4e", OCN_Pre_4EME, 0, 0));
  EXPECT_FALSE(FRequetes.EstDansNiveauDOrigine(1, OCN_Pre_3EME));
}

TEST_F(RequetesEleveNiveaux, PupilsOverAGradingPeriod) {
  const uint32_t t1 = Periode("T1", JourRequetesEleve(9, 1), JourRequetesEleve(11, 30));
  const uint32_t t2 = Periode("T2", JourRequetesEleve(12, 1), JourRequetesEleve(2, 28));
  FEssai.Membre(1, TypeGenreRessource::Classe, FEssai.FClasseA, JourRequetesEleve(9, 1),
                JourRequetesEleve(11, 30));
  FEssai.Membre(2, TypeGenreRessource::Classe, FEssai.FClasseA, JourRequetesEleve(12, 1));
  FEssai.Membre(3, PartieDivision, FEssai.FA1, JourRequetesEleve(9, 1), JourRequetesEleve(10, 1));
  FEssai.Membre(4, PartieDivision, FEssai.FB1, JourRequetesEleve(1, 10));

  TypeEnsembleCardinal un;
  un.Add(1u);
  TypeEnsembleCardinal deux;
  deux.Add(2u);
  EXPECT_TRUE(FRequetes.ElevesDeClasseSurPeriode(FEssai.FClasseA, t1) == un);
  EXPECT_TRUE(FRequetes.ElevesDeClasseSurPeriode(FEssai.FClasseA, t2) == deux);
  EXPECT_EQ(FRequetes.ElevesDeClasseSurPeriode(FEssai.FClasseA, 99).Count(), 0);

  TypeEnsembleCardinal trois;
  trois.Add(3u);
  TypeEnsembleCardinal quatre;
  quatre.Add(4u);
  EXPECT_TRUE(FRequetes.ElevesDesComposantesDeGroupeSurPeriode(FEssai.FGroupe, t1, 0) == trois);
  EXPECT_TRUE(FRequetes.ElevesDesComposantesDeGroupeSurPeriode(FEssai.FGroupe, t2, 0) == quatre);
  EXPECT_EQ(FRequetes.ElevesDesComposantesDeGroupeSurPeriode(FEssai.FGroupe, 99, 0).Count(), 0);
}

TEST_F(RequetesEleveNiveaux, WithoutCourseOfStudyThePupilsWhoseClassItIs) {
  FEssai.Membre(1, TypeGenreRessource::Classe, FEssai.FClasseA, JourRequetesEleve(9, 1));
  // Pupil 2 leaves A for B: B is his class over the year.
  FEssai.Membre(2, TypeGenreRessource::Classe, FEssai.FClasseA, JourRequetesEleve(9, 1),
                JourRequetesEleve(12, 31));
  FEssai.Membre(2, TypeGenreRessource::Classe, FEssai.FClasseB, JourRequetesEleve(1, 1));
  TypeEnsembleCardinal un;
  un.Add(1u);
  EXPECT_TRUE(FRequetes.ElevesDeFiliereOuDeClasse(0, FEssai.FClasseA) == un);
}

// Booklet rows name a level and an opinion: only those at the level of the
// class (or of the course's classes) with the asked opinion select a pupil.
class RequetesEleveAvis : public RequetesEleveNiveaux {
 protected:
  RequetesEleveAvis() {
    FRequetes.AttacherInfosLivretScolaire(FEssai.FBase->Table<TXiInfosLivretScolaireEleve>());
    FTroisieme = Niveau("3e", OCN_Pre_3EME, 0, 0);
    FQuatrieme = Niveau("4e", OCN_Pre_4EME, 0, 0);
    NiveauDeClasse(FEssai.FClasseA, FTroisieme);
    NiveauDeClasse(FEssai.FClasseB, FQuatrieme);
    // Pupils 1 and 2 in A all year, 3 in B, 4 leaves A for B in January.
    for (uint32_t eleve : {1u, 2u})
      FEssai.Membre(eleve, TypeGenreRessource::Classe, FEssai.FClasseA, JourRequetesEleve(9, 1));
    FEssai.Membre(3, TypeGenreRessource::Classe, FEssai.FClasseB, JourRequetesEleve(9, 1));
    FEssai.Membre(4, TypeGenreRessource::Classe, FEssai.FClasseA, JourRequetesEleve(9, 1),
                  JourRequetesEleve(12, 31));
    FEssai.Membre(4, TypeGenreRessource::Classe, FEssai.FClasseB, JourRequetesEleve(1, 1));
    Livret(1, FTroisieme, kFavorable);
    Livret(2, FTroisieme, kReserve);
    Livret(3, FQuatrieme, kFavorable);
    Livret(4, FQuatrieme, kFavorable);
    // Pupil 2 also has the favourable opinion, at another level than A's.
    Livret(2, FQuatrieme, kFavorable);
  }

  void Livret(uint32_t AEleve, uint32_t ANiveau, uint32_t AAvis) {
    auto& livrets = FEssai.FBase->Table<TXiInfosLivretScolaireEleve>();
    TypeInfosLivretScolaireEleve ligne = livrets.NouvelArticle();
    ligne.NumeroEleve = AEleve;
    ligne.NumeroNiveau = ANiveau;
    ligne.NumeroAvisChefDetablissement = AAvis;
    // The pupils and opinions are bare numbers here: written without the
    // checks of their references.
    essai::CreerSansControle(livrets, ligne);
  }

  void FiliereDe(uint32_t AEleve, uint32_t AFiliere) {
    auto& eleves = FEssai.FBase->Table<TXiEleve>();
    TypeEleve eleve = eleves.Donnees(AEleve);
    eleve.NumeroFiliere = AFiliere;
    eleves.Modifier(AEleve, eleve);
  }

  uint32_t NouvelleFiliere(std::string ALibelle) {
    auto& filieres = FEssai.FBase->Table<TXiFiliere>();
    TypeFiliere filiere = filieres.NouvelArticle();
    filiere.LibelleCourt = ALibelle;
    filiere.LibelleLong = std::move(ALibelle);
    return filieres.Creer(filiere);
  }

  static TypeEnsembleCardinal Ensemble(std::initializer_list<uint32_t> AEleves) {
    TypeEnsembleCardinal ensemble;
    ensemble.Add(AEleves);
    return ensemble;
  }

  static constexpr uint32_t kFavorable = 2;
  static constexpr uint32_t kReserve = 3;
  uint32_t FTroisieme = 0;
  uint32_t FQuatrieme = 0;
};

TEST_F(RequetesEleveAvis, PupilsOfAClassWithAnOpinionAtItsLevel) {
  EXPECT_TRUE(FRequetes.ElevesDeClasseAvecAvis(FEssai.FClasseA, kFavorable) == Ensemble({1}));
  EXPECT_TRUE(FRequetes.ElevesDeClasseAvecAvis(FEssai.FClasseA, kReserve) == Ensemble({2}));
  // Pupil 4's class over the year is B.
  EXPECT_TRUE(FRequetes.ElevesDeClasseAvecAvis(FEssai.FClasseB, kFavorable) == Ensemble({3, 4}));
  EXPECT_EQ(FRequetes.ElevesDeClasseAvecAvis(99, kFavorable).Count(), 0);
  // Without the class the same question is asked through the class.
  EXPECT_TRUE(FRequetes.ElevesDeFiliereOuClasseAvecAvis(0, FEssai.FClasseB, kFavorable) ==
              Ensemble({3, 4}));
}

TEST_F(RequetesEleveAvis, ACourseOfStudyUsesTheLevelsOfItsClassesOrElseOfItsPupils) {
  const uint32_t filiere = NouvelleFiliere("Générale");
  for (uint32_t eleve : {1u, 2u, 3u}) FiliereDe(eleve, filiere);
  // No class belongs to the course: the pupils' own classes A and B give the
  // levels 3e and 4e, so pupil 2's favourable row at 4e counts; pupil 4 is
  // not of the course.
  EXPECT_TRUE(FRequetes.ElevesDeFiliereOuClasseAvecAvis(filiere, 0, kFavorable) ==
              Ensemble({1, 2, 3}));
  // Once class A belongs to the course only its level counts.
  TypeClasse classe = FEssai.FClasses.Donnees(FEssai.FClasseA);
  classe.NumeroFiliere = filiere;
  FEssai.FClasses.Modifier(FEssai.FClasseA, classe);
  EXPECT_TRUE(FRequetes.ElevesDeFiliereOuClasseAvecAvis(filiere, 0, kFavorable) == Ensemble({1}));
  EXPECT_TRUE(FRequetes.ElevesDeFiliereOuClasseAvecAvis(filiere, 0, kReserve) == Ensemble({2}));
}

TEST(RequetesEleveSansLivret, FindsNoPupilUntilTheBookletIsAttached) {
  essai::TRequetesEleveEssai base{{cCacheEnsemble}, 2};
  base.Membre(1, TypeGenreRessource::Classe, base.FClasseA, JourRequetesEleve(9, 1));
  auto& livrets = base.FBase->Table<TXiInfosLivretScolaireEleve>();
  TypeInfosLivretScolaireEleve ligne = livrets.NouvelArticle();
  ligne.NumeroEleve = 1;
  essai::CreerSansControle(livrets, ligne);
  EXPECT_EQ(base.FRequetes->ElevesDeClasseAvecAvis(base.FClasseA, 0).Count(), 0);
  base.FRequetes->AttacherInfosLivretScolaire(livrets);
  EXPECT_EQ(base.FRequetes->ElevesDeClasseAvecAvis(base.FClasseA, 0).Count(), 1);
}

}  // namespace
}  // namespace calvane
