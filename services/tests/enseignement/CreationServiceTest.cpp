// Teaching services made for a class, a group and its class parts, with co-teachers'
// sub-services, class levels and grading-period links.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "schooldata/competences/TableMrv_RelationClassePilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationElevePilierDeCompetence.h"
#include "services/tests/enseignement/ServicesEnseignementEssai.h"

namespace calvane {
namespace {

// Creates teaching services in a test school and reads back the rows that creation leaves in the
// tables. Most tests fill a model row with Modele, pass it to Creer, then follow the returned
// number through Ligne, Table and Vivants to the class parts, sub-services and links. Setup that
// creation depends on, such as pillars, closings or a changed parent link, has to be written
// before the call that is checked. Where nothing may change, ImageDesTables is taken before the
// call and compared after it. The parameterised suites derive from this fixture, so they share its
// FEcole member and its helper.
class CreationService : public testing::Test {
 protected:
  essai::TServicesEnseignementEssai FEcole;

  // The periods come back sorted so that a comparison does not depend on the order of the link
  // rows. Duplicates are kept, so a period linked twice to the same service makes the comparison
  // fail.
  std::vector<uint32_t> PeriodesLiees(uint32_t AService) {
    auto& liens = FEcole.Table<TXiRelationPeriodeNotationService>();
    std::vector<uint32_t> periodes;
    for (const uint32_t lien : liens.ListerRelationsDuService(AService))
      periodes.push_back(liens.Donnees(lien).NumeroPeriodeNotation);
    std::sort(periodes.begin(), periodes.end());
    return periodes;
  }
};

TEST_F(CreationService, AGroupOfThreeClassesGivesTheGroupServiceAndThreePartsLinkedToNoPeriod) {
  const size_t avant = FEcole.Vivants<TXiService>().size();
  const uint32_t groupe = FEcole.Creer(
      FEcole.Modele(GS_Matiere, FEcole.FEssai.FFrancais, FEcole.FEssai.FAutre, 0, FEcole.FG4));
  // One group service plus one part for each of 4A, 4B and 4C makes four new rows.
  ASSERT_EQ(FEcole.Vivants<TXiService>().size(), avant + 4);
  // A top service names itself as its parent. Parent references hold an Ident, not the row number
  // that Creer returns, so the two must not be mixed.
  EXPECT_EQ(FEcole.Ligne(groupe).IdentServicePere, FEcole.Ligne(groupe).Ident);
  std::vector<uint32_t> classes;
  for (const uint32_t partie : FEcole.Table<TXiService>().ListerEnfants(groupe)) {
    EXPECT_EQ(FEcole.Ligne(partie).IdentServicePere, FEcole.Ligne(groupe).Ident);
    EXPECT_EQ(FEcole.Ligne(partie).NumeroGroupe, FEcole.FG4);
    EXPECT_EQ(FEcole.Ligne(partie).GenreService, GS_Matiere);
    EXPECT_TRUE(PeriodesLiees(partie).empty()) << "a class part takes its group's links";
    classes.push_back(FEcole.Ligne(partie).NumeroClasse);
  }
  // The list is not sorted here, so the parts must also come in the order 4A, 4B, 4C, and the
  // group service itself must not be among its children.
  EXPECT_EQ(classes, (std::vector<uint32_t>{FEcole.F4A, FEcole.F4B, FEcole.F4C}));
  // The whole year (0), the six predefined periods and the user period.
  std::vector<uint32_t> attendues{0, FEcole.FEssai.FPeriodeUtilisateur};
  for (const uint32_t periode : FEcole.FEssai.FPredefinies) attendues.push_back(periode);
  // Both sides are sorted. The expected list has eight entries: 0, the user period and the six
  // predefined ones.
  std::sort(attendues.begin(), attendues.end());
  EXPECT_EQ(PeriodesLiees(groupe), attendues);
}

// The two lists hold indexes into the teacher array of the test, not teacher numbers, because the
// numbers are known only once the fixture has been built.
struct TCasCoEnseignement {
  const char* Nom;
  std::vector<int> CoEnseignants;  // 0 the responsible R, 1 X, 2 Y
  std::vector<int> SousServices;   // their teachers, in row order
  // The mark expected after creation on the service and on its sub-services. The model asks for
  // co-teaching in each case, so false here means that creation switched it off.
  bool EnCoEnseignement;
};

class CoEnseignementACreation : public CreationService,
                                public testing::WithParamInterface<TCasCoEnseignement> {};

// For the case XRY the call receives X, R, Y and the sub-services must come out as R, X, Y: the
// responsible teacher moves to the front and the others keep their order.
TEST_P(CoEnseignementACreation, OneSubServicePerTeacherTheResponsibleFirst) {
  const uint32_t professeurs[] = {FEcole.FEssai.FTitulaire, FEcole.FEssai.FCoA, FEcole.FEssai.FCoB};
  std::vector<uint32_t> coEnseignants;
  for (const int indice : GetParam().CoEnseignants) coEnseignants.push_back(professeurs[indice]);
  TypeService modele =
      FEcole.Modele(GS_Matiere, FEcole.FEssai.FMaths, FEcole.FEssai.FTitulaire, FEcole.F4A, 0);
  // Set by hand on the model before creation. Without it the teacher list would be passed along
  // with a service that is not marked as co-taught.
  modele.EstEnCoEnseignement = true;
  const uint32_t service = FEcole.Creer(modele, coEnseignants);

  const std::vector<uint32_t> sousServices =
      FEcole.Table<TXiService>().ListerServicesDeSousMatiere(service);
  std::vector<uint32_t> attendus;
  for (const int indice : GetParam().SousServices) attendus.push_back(professeurs[indice]);
  std::vector<uint32_t> obtenus;
  for (const uint32_t sousService : sousServices) {
    obtenus.push_back(FEcole.Ligne(sousService).NumeroProfesseur);
    // Switching co-teaching off again unmarks the single sub-service.
    EXPECT_EQ(FEcole.Ligne(sousService).EstIssuDeCoEnseignement, GetParam().EnCoEnseignement);
    // A sub-service's NumeroMatiere is looked up among the sub-subjects, not the subjects. The
    // sub-subject used for co-teaching carries the label of the service's own subject.
    EXPECT_EQ(FEcole.Table<TXiSousMatiere>().Libelle(FEcole.Ligne(sousService).NumeroMatiere),
              "Maths");
  }
  // Comparing whole vectors checks number and order together. In the case Personne both are empty
  // and the loop above has checked nothing, so this line is what proves that no sub-service was
  // made.
  EXPECT_EQ(obtenus, attendus);
  // A list holding only the responsible teacher turns co-teaching off, while an empty list leaves
  // the mark on. The two cases must not be merged.
  EXPECT_EQ(FEcole.Ligne(service).EstEnCoEnseignement, GetParam().EnCoEnseignement);
}

INSTANTIATE_TEST_SUITE_P(Cas, CoEnseignementACreation,
                         testing::Values(TCasCoEnseignement{"XRY", {1, 0, 2}, {0, 1, 2}, true},
                                         TCasCoEnseignement{"ResponsableSeul", {0}, {0}, false},
                                         TCasCoEnseignement{"Personne", {}, {}, true}),
                         [](const testing::TestParamInfo<TCasCoEnseignement>& AInfo) {
                           // The name becomes part of the test's name, so it must be unique in the
                           // suite and use only letters, digits and underscores.
                           return AInfo.param.Nom;
                         });

// 4A works on the language pillar at stage 3; ROUX is in 4A and in G4, BLANC in 4B and G4.
struct TCasPiliersACreation {
  const char* Nom;
  // Written to EstLVE of the subject made by the test. It alone separates the case with no pupil
  // row from the case of a class language.
  bool LangueVivante;
  bool DeGroupe;
  // Number of pillar rows expected for the pupil of 4A, 0 when the subject is not a modern
  // language.
  size_t LignesDeRoux;
};

class PiliersACreation : public CreationService,
                         public testing::WithParamInterface<TCasPiliersACreation> {};

// The class is tied to the pillar and stage first, then the service is created, and the pupil rows
// are read straight afterwards. Nothing between Creer and the reading writes them, so they must
// come from the creation itself.
TEST_P(PiliersACreation, AModernLanguageServiceGivesItsClassPupilsTheClassPillars) {
  const TCasPiliersACreation& cas = GetParam();
  TypeRelationClassePilierDeCompetence lien;
  lien.NumeroClasse = FEcole.F4A;
  lien.NumeroPilierDeCompetence = FEcole.FEssai.FLangue;
  lien.NumeroPalier = FEcole.FEssai.Palier("P3");
  FEcole.Table<TXiRelationClassePilierDeCompetence>().Creer(lien);
  TypeMatiere anglais = FEcole.Table<TXiMatiere>().NouvelArticle();
  anglais.Libelle = "Anglais";
  anglais.EstLVE = cas.LangueVivante;
  const uint32_t matiere = FEcole.Table<TXiMatiere>().Creer(anglais);

  // A model names either a class or a group, and the other number is 0.
  const uint32_t service =
      FEcole.Creer(FEcole.Modele(GS_Matiere, matiere, FEcole.FEssai.FAutre,
                                 cas.DeGroupe ? 0 : FEcole.F4A, cas.DeGroupe ? FEcole.FG4 : 0));
  auto& lignes = FEcole.Table<TXiRelationElevePilierDeCompetence>();
  const std::vector<uint32_t> deRoux = lignes.ListerRelationsDeLEleve(FEcole.FEleve4A);
  ASSERT_EQ(deRoux.size(), cas.LignesDeRoux);
  // In the group case this pupil also belongs to G4, so the check shows that rows follow the
  // pillars of the pupil's class and not membership of the group.
  EXPECT_TRUE(lignes.ListerRelationsDeLEleve(FEcole.FEleve4B).empty()) << "4B has no pillar";
  // With no row expected there is nothing more to compare, and reading the first element of an
  // empty vector would be undefined.
  if (deRoux.empty()) return;
  const TypeRelationElevePilierDeCompetence& ligne = lignes.Donnees(deRoux[0]);
  EXPECT_EQ(ligne.NumeroPilierDeCompetence, FEcole.FEssai.FLangue);
  EXPECT_EQ(ligne.NumeroPalier, FEcole.FEssai.Palier("P3"));
  // A group service's row goes on its class part for 4A.
  uint32_t attendu = service;
  // For a class service the expected number stays the service itself. For a group service it
  // becomes the child whose class is 4A.
  for (const uint32_t partie : FEcole.Table<TXiService>().ListerEnfants(service))
    if (partie != service && FEcole.Ligne(partie).NumeroClasse == FEcole.F4A) attendu = partie;
  EXPECT_EQ(ligne.NumeroService, attendu);
  // Guards the search above. If no part for 4A were found, the expected number would still be the
  // group service, and the previous check could pass for the wrong reason.
  EXPECT_EQ(attendu != service, cas.DeGroupe);
}

INSTANTIATE_TEST_SUITE_P(Cas, PiliersACreation,
                         testing::Values(TCasPiliersACreation{"LangueDeClasse", true, false, 1},
                                         TCasPiliersACreation{"AutreMatiere", false, false, 0},
                                         TCasPiliersACreation{"LangueDeGroupe", true, true, 1}),
                         [](const testing::TestParamInfo<TCasPiliersACreation>& AInfo) {
                           return std::string(AInfo.param.Nom);
                         });

// Class 9B leads to a level labelled 9, and class 9C must then join that same level.
TEST_F(CreationService, AClassWithoutLevelGetsTheLevelOfItsInitialMadeWhenMissing) {
  auto& classes = FEcole.Table<TXiClasse>();
  const uint32_t classe = FEcole.FEssai.NouvelleClasse("9B");
  FEcole.Creer(
      FEcole.Modele(GS_Matiere, FEcole.FEssai.FMaths, FEcole.FEssai.FTitulaire, classe, 0));
  const uint32_t niveau = classes.Donnees(classe).NumeroNiveau;
  ASSERT_NE(niveau, 0u);
  EXPECT_EQ(FEcole.Table<TXiNiveau>().Donnees(niveau).Libelle, "9");

  // Counted after the first creation, so a level made for 9B is already included and only one made
  // for 9C would change the total.
  const size_t niveaux = FEcole.Vivants<TXiNiveau>().size();
  const uint32_t autre = FEcole.FEssai.NouvelleClasse("9C");
  FEcole.Creer(FEcole.Modele(GS_Matiere, FEcole.FEssai.FMaths, FEcole.FEssai.FTitulaire, autre, 0));
  EXPECT_EQ(classes.Donnees(autre).NumeroNiveau, niveau) << "the level labelled 9 is reused";
  EXPECT_EQ(FEcole.Vivants<TXiNiveau>().size(), niveaux);
}

// Both searches answer 0 when there is no link, so a non-zero number is the proof that creation
// wrote one for this teacher and this level.
TEST_F(CreationService, ANewServiceLinksItsTeacherAndLevelToTheMetaSubject) {
  FEcole.Creer(
      FEcole.Modele(GS_Matiere, FEcole.FEssai.FMaths, FEcole.FEssai.FAutre, FEcole.F4B, 0));
  EXPECT_NE(FEcole.Table<TXiRelationProfMetaMatiere>().ChercherRelation(
                FEcole.FMetaMaths, FEcole.FNiveau4, FEcole.FEssai.FAutre),
            0u);
  EXPECT_NE(FEcole.Table<TXiRelationNiveauMetaMatiere>().ChercherParMetaMatiereEtNiveau(
                FEcole.FMetaMaths, FEcole.FNiveau4),
            0u);
}

// A missing meta-subject is not an error: the service is still made, and the number of teacher
// links stays as it was.
TEST_F(CreationService, ASubjectWithoutMetaSubjectMakesItsServiceWithoutLinks) {
  const uint32_t latin = FEcole.FEssai.NouvelleMatiere("Latin");
  const size_t liens = FEcole.Vivants<TXiRelationProfMetaMatiere>().size();
  const uint32_t service =
      FEcole.Creer(FEcole.Modele(GS_Matiere, latin, FEcole.FEssai.FAutre, FEcole.F4B, 0));
  EXPECT_TRUE(FEcole.Table<TXiService>().ArticleExiste(service));
  EXPECT_EQ(FEcole.Vivants<TXiRelationProfMetaMatiere>().size(), liens);
}

TEST_F(CreationService, ASubServiceWithoutMovingAssessmentsDoesNothingWhileOneIsOpen) {
  const uint32_t service = FEcole.Creer(
      FEcole.Modele(GS_Matiere, FEcole.FEssai.FMaths, FEcole.FEssai.FAutre, FEcole.F4A, 0));
  FEcole.Devoir(service, EncoderDate(2025, 10, 1), FEcole.T1());
  // The image is taken after the assessment is added, so the comparison covers only the call to
  // CreerSousService.
  const auto avant = FEcole.ImageDesTables();
  // Starts at a value other than 0, so the check below proves that the call itself resets the
  // output when it makes nothing.
  uint32_t cree = 99;
  FEcole.FService->CreerSousService(service, FEcole.FEssai.FAlgebre, 256, false, false,
                                    FEcole.FEssai.FAutre, cree);
  EXPECT_EQ(cree, 0u);
  EXPECT_EQ(FEcole.ImageDesTables(), avant);

  // Once the period is closed the assessment no longer holds the sub-service back.
  FEcole.Cloturer(FEcole.F4A, FEcole.T1());
  FEcole.FService->CreerSousService(service, FEcole.FEssai.FAlgebre, 256, false, false,
                                    FEcole.FEssai.FAutre, cree);
  EXPECT_NE(cree, 0u);
}

// The caller may pass a class part. The sub-service is still attached to the group service, and
// each of the three parts gets a share of it.
TEST_F(CreationService, ASubServiceOnAClassPartIsMadeOnItsGroupServiceAndFoundTheSecondTime) {
  const uint32_t groupe = FEcole.Creer(
      FEcole.Modele(GS_Matiere, FEcole.FEssai.FFrancais, FEcole.FEssai.FAutre, 0, FEcole.FG4));
  const uint32_t partie = FEcole.Table<TXiService>().ListerEnfants(groupe).front();
  uint32_t premier = 0;
  FEcole.FService->CreerSousService(partie, FEcole.FEssai.FLecture, 256, true, false,
                                    FEcole.FEssai.FAutre, premier);
  ASSERT_NE(premier, 0u);
  EXPECT_EQ(FEcole.Ligne(premier).IdentServicePere, FEcole.Ligne(groupe).Ident);
  // Like its group service, the sub-service carries no class. The classes are on its shares.
  EXPECT_EQ(FEcole.Ligne(premier).NumeroClasse, 0u);
  EXPECT_EQ(FEcole.Table<TXiService>().ListerSousServices(premier).size(), 3u)
      << "one share of the sub-service per class part";
  // A second request with the same arguments must return the number already made. Starting from 0
  // shows that the call filled it in.
  uint32_t second = 0;
  FEcole.FService->CreerSousService(partie, FEcole.FEssai.FLecture, 256, true, false,
                                    FEcole.FEssai.FAutre, second);
  EXPECT_EQ(second, premier);
}

// Sub-services do not nest: asked of FServiceA, the new one takes the parent of FServiceA, which
// is FServiceT.
TEST_F(CreationService, ASubServiceAskedOfASubServiceIsMadeOnItsTop) {
  uint32_t cree = 0;
  FEcole.FService->CreerSousService(FEcole.FEssai.FServiceA, FEcole.FEssai.FGeometrie, 256, true,
                                    false, FEcole.FEssai.FCoA, cree);
  ASSERT_NE(cree, 0u);
  EXPECT_EQ(FEcole.Ligne(cree).IdentServicePere, FEcole.Ligne(FEcole.FEssai.FServiceT).Ident);
  EXPECT_EQ(TTermesService(*FEcole.FEssai.FBase).Forme(cree), TypeFormeService::SousService);
}

// Each call has one wrong argument and valid ones elsewhere, so each exception has a single cause.
// One image is taken around the three calls, so a partial write by one of them would show.
TEST_F(CreationService, ASubServiceRefusesAMissingServiceTeacherOrSubSubjectBeforeWriting) {
  const auto avant = FEcole.ImageDesTables();
  uint32_t cree = 0;
  EXPECT_THROW(FEcole.FService->CreerSousService(0, FEcole.FEssai.FAlgebre, 256, true, false,
                                                 FEcole.FEssai.FAutre, cree),
               EExceptionArticleInexistant);
  EXPECT_THROW(FEcole.FService->CreerSousService(FEcole.FEssai.FServiceT, FEcole.FEssai.FAlgebre,
                                                 256, true, false, 4242, cree),
               EExceptionArticleInexistant);
  EXPECT_THROW(FEcole.FService->CreerSousService(FEcole.FEssai.FServiceT, 0, 256, true, false,
                                                 FEcole.FEssai.FAutre, cree),
               EExceptionArticleInexistant);
  EXPECT_EQ(FEcole.ImageDesTables(), avant);
}

TEST_F(CreationService, AClassPartIsMadeOnlyForAGroupServiceAndTakesItsAssessments) {
  // Unlike CreerSousService, which sets its output to 0 when it makes nothing, this call leaves
  // the caller's number as it was. A caller must not take an unchanged number for a new part.
  uint32_t cree = 77;
  FEcole.FService->CreerServicePartieGroupePourClasse(FEcole.FEssai.FServiceT, FEcole.F4A, cree);
  EXPECT_EQ(cree, 77u) << "a class service has no class parts";

  const uint32_t groupe = FEcole.Creer(
      FEcole.Modele(GS_Matiere, FEcole.FEssai.FMaths, FEcole.FEssai.FAutre, 0, FEcole.FG4));
  // The assessment is made before the part, so its link to the new part can only come from the
  // creation of that part.
  const uint32_t devoir = FEcole.Devoir(groupe, EncoderDate(2025, 10, 1), FEcole.T1());
  // A class just made, so it is not one of those for which the group service already has a part.
  const uint32_t classe = FEcole.FEssai.NouvelleClasse("4D");
  FEcole.FService->CreerServicePartieGroupePourClasse(groupe, classe, cree);
  ASSERT_TRUE(FEcole.Table<TXiService>().ArticleExiste(cree));
  EXPECT_EQ(FEcole.Ligne(cree).NumeroClasse, classe);
  EXPECT_NE(FEcole.Table<TXiRelationDevoirService>().ChercherRelation(devoir, cree), 0u);
  EXPECT_THROW(FEcole.FService->CreerServicePartieGroupePourClasse(4242, classe, cree),
               EExceptionArticleInexistant);
}

// Other rows refer to a service by its Ident, through IdentServicePere for example. If a whole-row
// change let the caller's Ident through, those references would no longer find the service.
TEST_F(CreationService, AWholeRowChangeKeepsTheStoredIdent) {
  TypeService ligne = FEcole.Ligne(FEcole.FEssai.FServiceT);
  const uint32_t ident = ligne.Ident;
  ligne.Ident = 999;
  ligne.OrdreDansReleve = 3;
  FEcole.FService->Modifier(FEcole.FEssai.FServiceT, ligne);
  EXPECT_EQ(FEcole.Ligne(FEcole.FEssai.FServiceT).Ident, ident);
  EXPECT_EQ(FEcole.Ligne(FEcole.FEssai.FServiceT).OrdreDansReleve, 3u);
  EXPECT_THROW(FEcole.FService->Modifier(4242, ligne), EExceptionArticleInexistant);
}

// A sub-service's link to a period follows its parent's link there and the period's closing in
// the class (grades or appraisals), the same way as when a period is added to the base.
struct TCasLienSousService {
  const char* Nom;
  // State written to the parent's link for the first term before the sub-service is made.
  bool PereActif;
  bool PereSupA10;
  bool NoteCloturee;
  bool AppCloturee;
  // State expected on the sub-service's own link for the same term.
  bool Actif;
  bool SupA10;
};

class LienPeriodeDuSousService : public CreationService,
                                 public testing::WithParamInterface<TCasLienSousService> {};

// Only the first term is altered, on the parent's link and in the closing of the class. A second
// period is left untouched to show that the effect does not spread.
TEST_P(LienPeriodeDuSousService, FollowsTheParentLinkAndTheClosingOfThePeriod) {
  const TCasLienSousService& cas = GetParam();
  const uint32_t service = FEcole.Creer(
      FEcole.Modele(GS_Matiere, FEcole.FEssai.FMaths, FEcole.FEssai.FAutre, FEcole.F4A, 0));
  auto& liens = FEcole.Table<TXiRelationPeriodeNotationService>();
  const uint32_t lienPere = liens.ChercherRelation(FEcole.T1(), service);
  ASSERT_NE(lienPere, 0u);
  TypeRelationPeriodeNotationService pere = liens.Donnees(lienPere);
  pere.PeriodeActive = cas.PereActif;
  pere.UniquementNotesSupA10 = cas.PereSupA10;
  // The changed link must be stored before the sub-service is created, since creation is when the
  // parent's state is carried over.
  liens.Modifier(lienPere, pere);
  // An open period is tested with no closing row at all, rather than with a row whose two marks
  // are false.
  if (cas.NoteCloturee || cas.AppCloturee) {
    auto& clotures = FEcole.Table<TXiRelationPeriodeNotationClasse>();
    TypeRelationPeriodeNotationClasse cloture = clotures.NouvelArticle();
    cloture.NumeroClasse = FEcole.F4A;
    cloture.NumeroPeriodeNotation = FEcole.T1();
    cloture.NoteCloturee = cas.NoteCloturee;
    cloture.AppCloturee = cas.AppCloturee;
    clotures.Creer(cloture);
  }

  uint32_t sousService = 0;
  FEcole.FService->CreerSousService(service, FEcole.FEssai.FAlgebre, 256, true, false,
                                    FEcole.FEssai.FAutre, sousService);
  ASSERT_NE(sousService, 0u);
  const uint32_t lien = liens.ChercherRelation(FEcole.T1(), sousService);
  ASSERT_NE(lien, 0u);
  // The link is active only if the parent's is active and neither grades nor appraisals are
  // closed. With an active parent and only appraisals closed, the result is inactive.
  EXPECT_EQ(liens.Donnees(lien).PeriodeActive, cas.Actif);
  // This mark is copied from the parent whether the period is closed or not. With all four inputs
  // true, the link is inactive but still limited to grades above 10.
  EXPECT_EQ(liens.Donnees(lien).UniquementNotesSupA10, cas.SupA10);
  // The other periods, open under an untouched parent link, stay active for all grades.
  const uint32_t autre = liens.ChercherRelation(FEcole.FEssai.FPredefinies[1], sousService);
  ASSERT_NE(autre, 0u);
  EXPECT_TRUE(liens.Donnees(autre).PeriodeActive);
  EXPECT_FALSE(liens.Donnees(autre).UniquementNotesSupA10);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, LienPeriodeDuSousService,
    testing::Values(
        TCasLienSousService{"OpenUnderAPlainParent", true, false, false, false, true, false},
        TCasLienSousService{"ClosedUnderAPlainParent", true, false, true, true, false, false},
        TCasLienSousService{"OpenUnderAnAbove10Parent", true, true, false, false, true, true},
        TCasLienSousService{"ClosedUnderAnAbove10Parent", true, true, true, true, false, true},
        TCasLienSousService{"OpenUnderAnInactiveParent", false, false, false, false, false, false},
        TCasLienSousService{"AppraisalsOnlyClosed", true, false, false, true, false, false},
        TCasLienSousService{"GradesOnlyClosed", true, false, true, false, false, false}),
    [](const testing::TestParamInfo<TCasLienSousService>& AInfo) {
      return std::string(AInfo.param.Nom);
    });

}  // namespace
}  // namespace calvane
