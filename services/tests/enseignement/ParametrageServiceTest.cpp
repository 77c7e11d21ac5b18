// Report-card settings, general coefficients and default settings of teaching services.

#include <gtest/gtest.h>

#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/notation/TableMrv_RelationNiveauPeriodeNotation.h"
#include "services/tests/enseignement/ServicesEnseignementEssai.h"

namespace calvane {
namespace {

class ParametrageService : public testing::Test {
 protected:
  ParametrageService()
      : FService(F.Creer(F.Modele(GS_Matiere, F.FEssai.FMaths, F.FEssai.FAutre, F.F4A, 0))) {}

  // The coefficient stored for the class and period, 0 without a row.
  uint16_t Coefficient(uint32_t AClasse, uint32_t APeriode) {
    auto& coefficients = F.Table<TXiCoefficientGeneral>();
    const uint32_t ligne =
        coefficients.ChercherCoefficient(F.FEssai.FMaths, 0, 0, AClasse, APeriode);
    return ligne == 0 ? 0 : coefficients.Donnees(ligne).Coefficient;
  }

  essai::TServicesEnseignementEssai F;
  uint32_t FService;
};

TEST_F(ParametrageService, ACoefficientOfOneIsTheAbsenceOfARow) {
  const size_t avant = F.Vivants<TXiCoefficientGeneral>().size();
  F.FService->ModifierCoefficientGeneral(FService, 256, F.T1());
  EXPECT_EQ(F.Vivants<TXiCoefficientGeneral>().size(), avant);
  F.FService->ModifierCoefficientGeneral(FService, 512, F.T1());
  EXPECT_EQ(Coefficient(F.F4A, F.T1()), 512);
  F.FService->ModifierCoefficientGeneral(FService, 768, F.T1());
  EXPECT_EQ(Coefficient(F.F4A, F.T1()), 768) << "the row is rewritten, not doubled";
  EXPECT_EQ(F.Vivants<TXiCoefficientGeneral>().size(), avant + 1);
  F.FService->ModifierCoefficientGeneral(FService, 256, F.T1());
  EXPECT_EQ(F.Vivants<TXiCoefficientGeneral>().size(), avant);
}

struct TCasPeriodeCoefficient {
  const char* Nom;
  int Periode;  // -1: none (0), else the index of the predefined period
};

class PeriodeDuCoefficient : public ParametrageService,
                             public testing::WithParamInterface<TCasPeriodeCoefficient> {};

TEST_P(PeriodeDuCoefficient, NoPeriodOrAPredefinedOneMeansTheFirstTerm) {
  const uint32_t periode = GetParam().Periode < 0 ? 0 : F.FEssai.FPredefinies[GetParam().Periode];
  F.FService->ModifierCoefficientGeneral(FService, 512, periode);
  EXPECT_EQ(Coefficient(F.F4A, F.T1()), 512);
  EXPECT_EQ(F.Vivants<TXiCoefficientGeneral>().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cas, PeriodeDuCoefficient,
                         testing::Values(TCasPeriodeCoefficient{"Aucune", -1},
                                         TCasPeriodeCoefficient{"Semestre2", 4},
                                         TCasPeriodeCoefficient{"Annuelle", 5}),
                         [](const testing::TestParamInfo<TCasPeriodeCoefficient>& AInfo) {
                           return AInfo.param.Nom;
                         });

TEST_F(ParametrageService, AGroupServiceSetsTheCoefficientOfEachOfItsPartsClasses) {
  const uint32_t groupe = F.Creer(F.Modele(GS_Matiere, F.FEssai.FMaths, F.FEssai.FCoB, 0, F.FG4));
  F.FService->ModifierCoefficientGeneral(groupe, 512, F.T1());
  for (const uint32_t classe : {F.F4A, F.F4B, F.F4C}) EXPECT_EQ(Coefficient(classe, F.T1()), 512);
  EXPECT_EQ(Coefficient(0, F.T1()), 0) << "the group service itself has no class";
}

TEST_F(ParametrageService, AUserPeriodTheLevelDoesNotUseChangesNothingAndRaisesNothing) {
  const auto avant = F.ImageDesTables();
  F.FService->ModifierCoefficientGeneral(FService, 512, F.FEssai.FPeriodeUtilisateur);
  EXPECT_EQ(F.ImageDesTables(), avant);
  TypeRelationNiveauPeriodeNotation lien;
  lien.NumeroNiveau = F.FNiveau4;
  lien.NumeroPeriodeNotation = F.FEssai.FPeriodeUtilisateur;
  F.Table<TXiRelationNiveauPeriodeNotation>().Creer(lien);
  F.FService->ModifierCoefficientGeneral(FService, 512, F.FEssai.FPeriodeUtilisateur);
  EXPECT_EQ(Coefficient(F.F4A, F.FEssai.FPeriodeUtilisateur), 512);
  EXPECT_THROW(F.FService->ModifierCoefficientGeneral(FService, 512, 4242),
               EExceptionArticleInexistant);
}

TEST_F(ParametrageService, SettingACoefficientDirectlyKeepsItsPredefinedPeriod) {
  F.FService->AffecterCoefficientGeneral(FService, 512, F.FEssai.FPredefinies[4]);
  EXPECT_EQ(Coefficient(F.F4A, F.FEssai.FPredefinies[4]), 512);
  EXPECT_EQ(Coefficient(F.F4A, F.T1()), 0);
}

TEST_F(ParametrageService, SettingsLeaveVisibilityTranscriptOrderAndOptionalAlone) {
  F.FService->ModifierOrdreDansReleve(FService, 4);
  F.FService->ModifierVisibiliteDansReleve(FService, false);
  F.FService->ModifierAttributFacultatif(FService, true);
  TypeService avant = F.Ligne(FService);
  F.FService->Parametrer(FService, 2, 3, 0, true, false, false, false, true, true, false, true,
                         true, true, true, true);
  const TypeService& apres = F.Ligne(FService);
  EXPECT_EQ(apres.OrdreRegroupement, 2u);
  EXPECT_EQ(apres.OrdreDansRegroupement, 3u);
  EXPECT_TRUE(apres.EstPersonnalise);
  EXPECT_FALSE(apres.AfficherProfResponsable);
  EXPECT_EQ(apres.Visible, avant.Visible);
  EXPECT_FALSE(apres.VisibleDansReleve);
  EXPECT_EQ(apres.OrdreDansReleve, 4u);
  EXPECT_TRUE(apres.Facultatif);
  EXPECT_THROW(F.FService->Parametrer(4242, 2, 3, 0, true, false, false, false, true, true, false,
                                      true, true, true, true, true),
               EExceptionArticleInexistant);
}

TEST_F(ParametrageService, DefaultsReachOnlySubjectServicesNotSetByHand) {
  const uint32_t personnalise =
      F.Creer(F.Modele(GS_Matiere, F.FEssai.FFrancais, F.FEssai.FAutre, F.F4A, 0));
  F.FService->ModifierEstPersonnalise(personnalise, true);
  F.FService->ModifierAvecMoyenneMatiere(personnalise, false);
  F.FService->ModifierAvecMoyenneMatiere(FService, false);
  const TypeService sousServiceAvant = F.Ligne(F.FEssai.FServiceA);
  F.FService->ModifierParametrageParDefautDesNonPersonnalises();
  EXPECT_TRUE(F.Ligne(FService).AvecMoyenneMatiere) << "a service without sub-service";
  EXPECT_FALSE(F.Ligne(personnalise).AvecMoyenneMatiere);
  EXPECT_EQ(essai::TexteArticle(F.Ligne(F.FEssai.FServiceA)),
            essai::TexteArticle(sousServiceAvant));
}

TEST_F(ParametrageService, TranscriptSettingsFollowTheModelClassSubjectBySubject) {
  F.FService->ModifierOrdreDansReleve(FService, 7);
  F.FService->ModifierVisibiliteDansReleve(FService, false);
  const uint32_t memeMatiere =
      F.Creer(F.Modele(GS_Matiere, F.FEssai.FMaths, F.FEssai.FCoA, F.F4B, 0));
  const uint32_t autreMatiere =
      F.Creer(F.Modele(GS_Matiere, F.FEssai.FFrancais, F.FEssai.FCoA, F.F4B, 0));
  F.FService->ModifierOrdreDansReleve(autreMatiere, 2);
  F.FService->ModifierVisibiliteDansReleve(autreMatiere, false);

  const auto avant = F.ImageDesTables();
  F.FService->AppliquerParametrageReleveDeLaClasseAuTableauDeClasses(F.F4C, {F.F4B});
  EXPECT_EQ(F.ImageDesTables(), avant) << "a class without service is no model";

  F.FService->AppliquerParametrageReleveDeLaClasseAuTableauDeClasses(F.F4A, {F.F4B});
  EXPECT_EQ(F.Ligne(memeMatiere).OrdreDansReleve, 7u);
  EXPECT_FALSE(F.Ligne(memeMatiere).VisibleDansReleve);
  EXPECT_EQ(F.Ligne(autreMatiere).OrdreDansReleve, TXiService::kOrdreDansReleveNonDefini);
  EXPECT_TRUE(F.Ligne(autreMatiere).VisibleDansReleve);
}

TEST_F(ParametrageService, TheHourVolumeIsSetOnALiveServiceOnly) {
  TypeDuree volume;
  volume.FValeur = 90.0 / 1440.0;
  F.FService->ModifierVolumeHoraire(FService, volume);
  EXPECT_DOUBLE_EQ(F.Ligne(FService).VolumeHoraire.FValeur, 90.0 / 1440.0);
  EXPECT_THROW(F.FService->ModifierVolumeHoraire(4242, volume), EExceptionArticleInexistant);
}

// Courses of 4A's maths: APlaces five-minute places, every week or every other week.
class VolumeHoraire : public ParametrageService {
 protected:
  VolumeHoraire() {
    TypeGrilleParDefaut grille;
    grille.PlacesParSequence = 12;
    ParametresDeBase<TParametresGrille>(*F.FEssai.FBase).InitialiserDepuis(grille);
  }
  uint32_t Cours(uint32_t APlaces, TypeGenrePeriode APeriode, std::vector<uint32_t> AProfesseurs,
                 TypeStatutCours AStatut = EnseignementNormal) {
    TypeDomaine semaines;
    semaines.AjouterIntervalle(1, 40);
    const uint32_t cours = F.FEssai.NouveauCours(APlaces * FCompteur++, semaines, F.FEssai.FMaths);
    TypeCours ligne = F.Table<TXiCours>().Donnees(cours);
    ligne.Duree = APlaces;
    ligne.Periode = APeriode;
    ligne.StatutCours = AStatut;
    F.Table<TXiCours>().Modifier(cours, ligne);
    F.FEssai.Lien(cours, TypeGenreRessource::Classe, F.F4A);
    for (const uint32_t professeur : AProfesseurs)
      F.FEssai.Lien(cours, TypeGenreRessource::Professeur, professeur);
    return cours;
  }
  int64_t Minutes(uint32_t AService) {
    F.FService->ReInitialiserVolumeHoraireDuTableau({AService});
    return std::llround(F.Ligne(AService).VolumeHoraire.FValeur * 1440.0);
  }
  uint32_t FCompteur = 1;
};

TEST_F(VolumeHoraire, AFortnightlyCourseCountsHalfCutToTheMinute) {
  EXPECT_EQ(Minutes(FService), 0) << "no course";
  Cours(18, SemaineAB, {F.FEssai.FAutre});
  Cours(11, SemaineA, {F.FEssai.FAutre});
  EXPECT_EQ(Minutes(FService), 90 + 27);
}

TEST_F(VolumeHoraire, OnlyCoursesOfTheServicesTeachersAndSubjectCountNormalOnesFirst) {
  Cours(12, SemaineAB, {F.FEssai.FCoA});
  Cours(6, SemaineAB, {F.FEssai.FAutre}, EnseignementHistorique);
  EXPECT_EQ(Minutes(FService), 30) << "the history course stands in for missing normal ones";
  Cours(24, SemaineAB, {F.FEssai.FAutre});
  EXPECT_EQ(Minutes(FService), 120);
}

TEST_F(VolumeHoraire, ACoTaughtServiceSkipsTheCoursesOfOneTeacherAlone) {
  TypeService modele = F.Modele(GS_Matiere, F.FEssai.FMaths, F.FEssai.FTitulaire, F.F4A, 0);
  modele.EstEnCoEnseignement = true;
  const uint32_t coEnseigne = F.Creer(modele, {F.FEssai.FCoA});
  Cours(12, SemaineAB, {F.FEssai.FTitulaire});
  Cours(24, SemaineAB, {F.FEssai.FTitulaire, F.FEssai.FCoA});
  EXPECT_EQ(Minutes(coEnseigne), 120);
  const TRef<IResultat> resultat =
      F.FService->ReInitialiserVolumeHoraireDuTableau({4242, FService});
  EXPECT_EQ(ArticlesEnErreurDeResultat(resultat), std::vector<uint32_t>{4242});
}

}  // namespace
}  // namespace calvane
