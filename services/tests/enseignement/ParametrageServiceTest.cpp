// Report-card settings, general coefficients and default settings of teaching services.

#include <gtest/gtest.h>

#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/notation/TableMrv_RelationNiveauPeriodeNotation.h"
#include "services/tests/enseignement/ServicesEnseignementEssai.h"

namespace calvane {
namespace {

// Changes settings on existing teaching services and checks which rows follow and which must stay
// as they are. The constructor creates a maths service in 4A, and most tests pass its number to
// the service object held by FEcole, then read the result with Ligne or Coefficient. Group
// services spread a coefficient over the classes of their parts, while hour volumes are worked out
// from courses and written back to the service. The volume tests derive from this fixture and add
// the grid settings and course rows that the calculation needs.
class ParametrageService : public testing::Test {
 protected:
  ParametrageService()
      : FService(FEcole.Creer(FEcole.Modele(GS_Matiere, FEcole.FEssai.FMaths, FEcole.FEssai.FAutre,
                                            FEcole.F4A, 0))) {}

  // The coefficient stored for the class and period, 0 without a row.
  uint16_t Coefficient(uint32_t AClasse, uint32_t APeriode) {
    auto& coefficients = FEcole.Table<TXiCoefficientGeneral>();
    // The search is fixed on maths, so a coefficient set through a service of another subject
    // would read as 0 here.
    const uint32_t ligne =
        coefficients.ChercherCoefficient(FEcole.FEssai.FMaths, 0, 0, AClasse, APeriode);
    return ligne == 0 ? 0 : coefficients.Donnees(ligne).Coefficient;
  }

  essai::TServicesEnseignementEssai FEcole;
  // Row number of the service under test, while FEcole.FService is the object that carries out the
  // operations. It must stay declared after FEcole, because members are initialised in declaration
  // order and its value comes from a call on FEcole.
  uint32_t FService;
};

// The four calls go from no row to one row and back: 256 writes nothing, 512 adds a row, 768
// rewrites it and 256 removes it. Code that reads coefficients must therefore take a missing row
// as one.
TEST_F(ParametrageService, ACoefficientOfOneIsTheAbsenceOfARow) {
  const size_t avant = FEcole.Vivants<TXiCoefficientGeneral>().size();
  FEcole.FService->ModifierCoefficientGeneral(FService, 256, FEcole.T1());
  EXPECT_EQ(FEcole.Vivants<TXiCoefficientGeneral>().size(), avant);
  FEcole.FService->ModifierCoefficientGeneral(FService, 512, FEcole.T1());
  EXPECT_EQ(Coefficient(FEcole.F4A, FEcole.T1()), 512);
  FEcole.FService->ModifierCoefficientGeneral(FService, 768, FEcole.T1());
  EXPECT_EQ(Coefficient(FEcole.F4A, FEcole.T1()), 768) << "the row is rewritten, not doubled";
  EXPECT_EQ(FEcole.Vivants<TXiCoefficientGeneral>().size(), avant + 1);
  FEcole.FService->ModifierCoefficientGeneral(FService, 256, FEcole.T1());
  EXPECT_EQ(FEcole.Vivants<TXiCoefficientGeneral>().size(), avant);
}

struct TCasPeriodeCoefficient {
  const char* Nom;
  int Periode;  // -1: none (0), else the index of the predefined period
};

class PeriodeDuCoefficient : public ParametrageService,
                             public testing::WithParamInterface<TCasPeriodeCoefficient> {};

// For Semestre2 the call receives the predefined period at index 4, yet the row is found under the
// first term.
TEST_P(PeriodeDuCoefficient, NoPeriodOrAPredefinedOneMeansTheFirstTerm) {
  const uint32_t periode =
      GetParam().Periode < 0 ? 0 : FEcole.FEssai.FPredefinies[GetParam().Periode];
  FEcole.FService->ModifierCoefficientGeneral(FService, 512, periode);
  EXPECT_EQ(Coefficient(FEcole.F4A, FEcole.T1()), 512);
  // The total of one shows that no second row was written for the period that was asked for.
  EXPECT_EQ(FEcole.Vivants<TXiCoefficientGeneral>().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cas, PeriodeDuCoefficient,
                         testing::Values(TCasPeriodeCoefficient{"Aucune", -1},
                                         TCasPeriodeCoefficient{"Semestre2", 4},
                                         TCasPeriodeCoefficient{"Annuelle", 5}),
                         [](const testing::TestParamInfo<TCasPeriodeCoefficient>& AInfo) {
                           return AInfo.param.Nom;
                         });

// One call on the group service writes a row for each of 4A, 4B and 4C, the classes of its parts.
TEST_F(ParametrageService, AGroupServiceSetsTheCoefficientOfEachOfItsPartsClasses) {
  const uint32_t groupe = FEcole.Creer(
      FEcole.Modele(GS_Matiere, FEcole.FEssai.FMaths, FEcole.FEssai.FCoB, 0, FEcole.FG4));
  FEcole.FService->ModifierCoefficientGeneral(groupe, 512, FEcole.T1());
  for (const uint32_t classe : {FEcole.F4A, FEcole.F4B, FEcole.F4C})
    EXPECT_EQ(Coefficient(classe, FEcole.T1()), 512);
  EXPECT_EQ(Coefficient(0, FEcole.T1()), 0) << "the group service itself has no class";
}

// The first call is ignored without an exception because the level of 4A has no link to the user
// period. Once that link is added, the same call stores 512. A period that does not exist at all
// is an error and throws.
TEST_F(ParametrageService, AUserPeriodTheLevelDoesNotUseChangesNothingAndRaisesNothing) {
  const auto avant = FEcole.ImageDesTables();
  FEcole.FService->ModifierCoefficientGeneral(FService, 512, FEcole.FEssai.FPeriodeUtilisateur);
  EXPECT_EQ(FEcole.ImageDesTables(), avant);
  TypeRelationNiveauPeriodeNotation lien;
  lien.NumeroNiveau = FEcole.FNiveau4;
  lien.NumeroPeriodeNotation = FEcole.FEssai.FPeriodeUtilisateur;
  FEcole.Table<TXiRelationNiveauPeriodeNotation>().Creer(lien);
  FEcole.FService->ModifierCoefficientGeneral(FService, 512, FEcole.FEssai.FPeriodeUtilisateur);
  EXPECT_EQ(Coefficient(FEcole.F4A, FEcole.FEssai.FPeriodeUtilisateur), 512);
  EXPECT_THROW(FEcole.FService->ModifierCoefficientGeneral(FService, 512, 4242),
               EExceptionArticleInexistant);
}

// AffecterCoefficientGeneral stores the row under the period it is given, whereas
// ModifierCoefficientGeneral moves a predefined period to the first term.
TEST_F(ParametrageService, SettingACoefficientDirectlyKeepsItsPredefinedPeriod) {
  FEcole.FService->AffecterCoefficientGeneral(FService, 512, FEcole.FEssai.FPredefinies[4]);
  EXPECT_EQ(Coefficient(FEcole.F4A, FEcole.FEssai.FPredefinies[4]), 512);
  EXPECT_EQ(Coefficient(FEcole.F4A, FEcole.T1()), 0);
}

TEST_F(ParametrageService, SettingsLeaveVisibilityTranscriptOrderAndOptionalAlone) {
  FEcole.FService->ModifierOrdreDansReleve(FService, 4);
  FEcole.FService->ModifierVisibiliteDansReleve(FService, false);
  FEcole.FService->ModifierAttributFacultatif(FService, true);
  // A copy, not a reference, so it keeps the values from before the call to Parametrer.
  TypeService avant = FEcole.Ligne(FService);
  // The settings are passed by position and most are plain booleans, so a swapped pair would still
  // compile. The checks below are what catch a mix-up in the fields they read.
  FEcole.FService->Parametrer(FService, 2, 3, 0, true, false, false, false, true, true, false, true,
                              true, true, true, true);
  const TypeService& apres = FEcole.Ligne(FService);
  EXPECT_EQ(apres.OrdreRegroupement, 2u);
  EXPECT_EQ(apres.OrdreDansRegroupement, 3u);
  EXPECT_TRUE(apres.EstPersonnalise);
  EXPECT_FALSE(apres.AfficherProfResponsable);
  EXPECT_EQ(apres.Visible, avant.Visible);
  // These three fields were given their values before the call, and Parametrer must leave them as
  // they were.
  EXPECT_FALSE(apres.VisibleDansReleve);
  EXPECT_EQ(apres.OrdreDansReleve, 4u);
  EXPECT_TRUE(apres.Facultatif);
  EXPECT_THROW(FEcole.FService->Parametrer(4242, 2, 3, 0, true, false, false, false, true, true,
                                           false, true, true, true, true, true),
               EExceptionArticleInexistant);
}

// Two services get the same setting turned off and only one is marked as set by hand. After the
// reset the unmarked one is back to true and the marked one keeps false.
TEST_F(ParametrageService, DefaultsReachOnlySubjectServicesNotSetByHand) {
  const uint32_t personnalise = FEcole.Creer(
      FEcole.Modele(GS_Matiere, FEcole.FEssai.FFrancais, FEcole.FEssai.FAutre, FEcole.F4A, 0));
  FEcole.FService->ModifierEstPersonnalise(personnalise, true);
  FEcole.FService->ModifierAvecMoyenneMatiere(personnalise, false);
  FEcole.FService->ModifierAvecMoyenneMatiere(FService, false);
  const TypeService sousServiceAvant = FEcole.Ligne(FEcole.FEssai.FServiceA);
  FEcole.FService->ModifierParametrageParDefautDesNonPersonnalises();
  EXPECT_TRUE(FEcole.Ligne(FService).AvecMoyenneMatiere) << "a service without sub-service";
  EXPECT_FALSE(FEcole.Ligne(personnalise).AvecMoyenneMatiere);
  // Comparing the text of the whole row shows that the reset changed no field of the sub-service
  // that the text holds.
  EXPECT_EQ(essai::TexteArticle(FEcole.Ligne(FEcole.FEssai.FServiceA)),
            essai::TexteArticle(sousServiceAvant));
}

// Maths in 4B takes the order 7 and the hidden state from maths in 4A. French does not take the
// maths values: it goes back to the undefined order and to visible.
TEST_F(ParametrageService, TranscriptSettingsFollowTheModelClassSubjectBySubject) {
  FEcole.FService->ModifierOrdreDansReleve(FService, 7);
  FEcole.FService->ModifierVisibiliteDansReleve(FService, false);
  const uint32_t memeMatiere = FEcole.Creer(
      FEcole.Modele(GS_Matiere, FEcole.FEssai.FMaths, FEcole.FEssai.FCoA, FEcole.F4B, 0));
  const uint32_t autreMatiere = FEcole.Creer(
      FEcole.Modele(GS_Matiere, FEcole.FEssai.FFrancais, FEcole.FEssai.FCoA, FEcole.F4B, 0));
  // Given an order and a hidden state first, so that the later return to the defaults can be seen.
  FEcole.FService->ModifierOrdreDansReleve(autreMatiere, 2);
  FEcole.FService->ModifierVisibiliteDansReleve(autreMatiere, false);

  const auto avant = FEcole.ImageDesTables();
  // 4C has no service of its own here, so using it as the model must leave 4B alone instead of
  // resetting it.
  FEcole.FService->AppliquerParametrageReleveDeLaClasseAuTableauDeClasses(FEcole.F4C, {FEcole.F4B});
  EXPECT_EQ(FEcole.ImageDesTables(), avant) << "a class without service is no model";

  FEcole.FService->AppliquerParametrageReleveDeLaClasseAuTableauDeClasses(FEcole.F4A, {FEcole.F4B});
  EXPECT_EQ(FEcole.Ligne(memeMatiere).OrdreDansReleve, 7u);
  EXPECT_FALSE(FEcole.Ligne(memeMatiere).VisibleDansReleve);
  EXPECT_EQ(FEcole.Ligne(autreMatiere).OrdreDansReleve, TXiService::kOrdreDansReleveNonDefini);
  EXPECT_TRUE(FEcole.Ligne(autreMatiere).VisibleDansReleve);
}

TEST_F(ParametrageService, TheHourVolumeIsSetOnALiveServiceOnly) {
  TypeDuree volume;
  // A duration is a fraction of a day, and a day has 1440 minutes, so ninety minutes is 90 / 1440
  // = 0.0625.
  volume.FValeur = 90.0 / 1440.0;
  FEcole.FService->ModifierVolumeHoraire(FService, volume);
  EXPECT_DOUBLE_EQ(FEcole.Ligne(FService).VolumeHoraire.FValeur, 90.0 / 1440.0);
  EXPECT_THROW(FEcole.FService->ModifierVolumeHoraire(4242, volume), EExceptionArticleInexistant);
}

// Courses of 4A's maths: APlaces five-minute places, every week or every other week.
class VolumeHoraire : public ParametrageService {
 protected:
  VolumeHoraire() {
    TypeGrilleParDefaut grille;
    // Twelve places of five minutes make a sequence of one hour. The grid is set in the
    // constructor, before a test adds its first course.
    grille.PlacesParSequence = 12;
    ParametresDeBase<TParametresGrille>(*FEcole.FEssai.FBase).InitialiserDepuis(grille);
  }
  uint32_t Cours(uint32_t APlaces, TypeGenrePeriode APeriode, std::vector<uint32_t> AProfesseurs,
                 TypeStatutCours AStatut = EnseignementNormal) {
    TypeDomaine semaines;
    semaines.AjouterIntervalle(1, 40);
    const uint32_t cours =
        FEcole.FEssai.NouveauCours(APlaces * FCompteur++, semaines, FEcole.FEssai.FMaths);
    // The remaining fields are set on a copy of the new row, which takes effect only once it is
    // written back with Modifier.
    TypeCours ligne = FEcole.Table<TXiCours>().Donnees(cours);
    ligne.Duree = APlaces;
    ligne.Periode = APeriode;
    ligne.StatutCours = AStatut;
    FEcole.Table<TXiCours>().Modifier(cours, ligne);
    // Each course made here is linked to 4A, and the teachers are added one by one from the list.
    FEcole.FEssai.Lien(cours, TypeGenreRessource::Classe, FEcole.F4A);
    for (const uint32_t professeur : AProfesseurs)
      FEcole.FEssai.Lien(cours, TypeGenreRessource::Professeur, professeur);
    return cours;
  }
  int64_t Minutes(uint32_t AService) {
    FEcole.FService->ReInitialiserVolumeHoraireDuTableau({AService});
    // The stored volume is a floating-point fraction of a day. Rounding avoids losing a minute
    // when the product falls just below a whole number.
    return std::llround(FEcole.Ligne(AService).VolumeHoraire.FValeur * 1440.0);
  }
  uint32_t FCompteur = 1;
};

// The weekly course gives 18 x 5 = 90 minutes. The fortnightly one gives 11 x 5 = 55, half of
// which is 27.5, cut to 27, so the total is 117.
TEST_F(VolumeHoraire, AFortnightlyCourseCountsHalfCutToTheMinute) {
  EXPECT_EQ(Minutes(FService), 0) << "no course";
  Cours(18, SemaineAB, {FEcole.FEssai.FAutre});
  Cours(11, SemaineA, {FEcole.FEssai.FAutre});
  EXPECT_EQ(Minutes(FService), 90 + 27);
}

TEST_F(VolumeHoraire, OnlyCoursesOfTheServicesTeachersAndSubjectCountNormalOnesFirst) {
  Cours(12, SemaineAB, {FEcole.FEssai.FCoA});
  Cours(6, SemaineAB, {FEcole.FEssai.FAutre}, EnseignementHistorique);
  // Six places give 30 minutes. The twelve places of the other teacher, worth 60, are left out
  // although the class and the subject match.
  EXPECT_EQ(Minutes(FService), 30) << "the history course stands in for missing normal ones";
  Cours(24, SemaineAB, {FEcole.FEssai.FAutre});
  // Once a normal course of 24 places exists, only its 120 minutes count. Adding the history
  // course would give 150.
  EXPECT_EQ(Minutes(FService), 120);
}

// A French course whose link for 4A says maths counts for the maths service, and a maths course
// whose link for 4A says French does not.
TEST_F(VolumeHoraire, ACourseCountsUnderItsSubjectForTheClass) {
  const uint32_t francais = Cours(12, SemaineAB, {FEcole.FEssai.FAutre});
  const uint32_t maths = Cours(24, SemaineAB, {FEcole.FEssai.FAutre});
  auto& liens = FEcole.Table<TXiRelationCoursRessource>();
  for (const auto& [cours, matiere] :
       {std::pair{francais, FEcole.FEssai.FFrancais}, std::pair{maths, FEcole.FEssai.FFrancais}}) {
    TypeCours ligne = FEcole.Table<TXiCours>().Donnees(cours);
    // Both course rows end up under French, so the link changed below is what sets one of them
    // apart.
    ligne.NumeroMatiere = matiere;
    FEcole.Table<TXiCours>().Modifier(cours, ligne);
  }
  // The link is found by course, kind of resource and number, so the subject is changed for 4A
  // alone and the course row keeps its own.
  const uint32_t lien =
      liens.RelationDeCoursEtRessource(francais, TypeGenreRessource::Classe, FEcole.F4A);
  ASSERT_NE(lien, 0u);
  TypeRelationCoursRessource relation = liens.Donnees(lien);
  relation.NumeroMatiere = FEcole.FEssai.FMaths;
  liens.Modifier(lien, relation);
  // Twelve places give 60 minutes. Counting the other course as well would give 180.
  EXPECT_EQ(Minutes(FService), 60) << "only the course given maths for 4A";
}

// The course with the responsible teacher alone, worth 60 minutes, is skipped. The one that both
// teachers share gives 24 x 5 = 120.
TEST_F(VolumeHoraire, ACoTaughtServiceSkipsTheCoursesOfOneTeacherAlone) {
  TypeService modele =
      FEcole.Modele(GS_Matiere, FEcole.FEssai.FMaths, FEcole.FEssai.FTitulaire, FEcole.F4A, 0);
  modele.EstEnCoEnseignement = true;
  const uint32_t coEnseigne = FEcole.Creer(modele, {FEcole.FEssai.FCoA});
  Cours(12, SemaineAB, {FEcole.FEssai.FTitulaire});
  Cours(24, SemaineAB, {FEcole.FEssai.FTitulaire, FEcole.FEssai.FCoA});
  EXPECT_EQ(Minutes(coEnseigne), 120);
  // The table form does not throw for a missing service as ModifierVolumeHoraire does. It reports
  // the number in its result, and the valid service in the same call is not listed as an error.
  const TRef<IResultat> resultat =
      FEcole.FService->ReInitialiserVolumeHoraireDuTableau({4242, FService});
  EXPECT_EQ(ArticlesEnErreurDeResultat(resultat), std::vector<uint32_t>{4242});
}

}  // namespace
}  // namespace calvane
