// Teaching services made for a class, a group and its class parts, with co-teachers'
// sub-services, class levels and grading-period links.

#include <gtest/gtest.h>

#include <algorithm>

#include "services/tests/enseignement/ServicesEnseignementEssai.h"

namespace calvane {
namespace {

class CreationService : public testing::Test {
 protected:
  essai::TServicesEnseignementEssai F;

  std::vector<uint32_t> PeriodesLiees(uint32_t AService) {
    auto& liens = F.Table<TXiRelationPeriodeNotationService>();
    std::vector<uint32_t> periodes;
    for (const uint32_t lien : liens.ListerRelationsDuService(AService))
      periodes.push_back(liens.Donnees(lien).NumeroPeriodeNotation);
    std::sort(periodes.begin(), periodes.end());
    return periodes;
  }
};

TEST_F(CreationService, AGroupOfThreeClassesGivesTheGroupServiceAndThreePartsLinkedToNoPeriod) {
  const size_t avant = F.Vivants<TXiService>().size();
  const uint32_t groupe =
      F.Creer(F.Modele(GS_Matiere, F.FEssai.FFrancais, F.FEssai.FAutre, 0, F.FG4));
  ASSERT_EQ(F.Vivants<TXiService>().size(), avant + 4);
  EXPECT_EQ(F.Ligne(groupe).IdentServicePere, F.Ligne(groupe).Ident);
  std::vector<uint32_t> classes;
  for (const uint32_t partie : F.Table<TXiService>().ListerEnfants(groupe)) {
    EXPECT_EQ(F.Ligne(partie).IdentServicePere, F.Ligne(groupe).Ident);
    EXPECT_EQ(F.Ligne(partie).NumeroGroupe, F.FG4);
    EXPECT_EQ(F.Ligne(partie).GenreService, GS_Matiere);
    EXPECT_TRUE(PeriodesLiees(partie).empty()) << "a class part takes its group's links";
    classes.push_back(F.Ligne(partie).NumeroClasse);
  }
  EXPECT_EQ(classes, (std::vector<uint32_t>{F.F4A, F.F4B, F.F4C}));
  // The whole year (0), the six predefined periods and the user period.
  std::vector<uint32_t> attendues{0, F.FEssai.FPeriodeUtilisateur};
  for (const uint32_t periode : F.FEssai.FPredefinies) attendues.push_back(periode);
  std::sort(attendues.begin(), attendues.end());
  EXPECT_EQ(PeriodesLiees(groupe), attendues);
}

struct TCasCoEnseignement {
  const char* Nom;
  std::vector<int> CoEnseignants;  // 0 the responsible R, 1 X, 2 Y
  std::vector<int> SousServices;   // their teachers, in row order
  bool EnCoEnseignement;
};

class CoEnseignementACreation : public CreationService,
                                public testing::WithParamInterface<TCasCoEnseignement> {};

TEST_P(CoEnseignementACreation, OneSubServicePerTeacherTheResponsibleFirst) {
  const uint32_t professeurs[] = {F.FEssai.FTitulaire, F.FEssai.FCoA, F.FEssai.FCoB};
  std::vector<uint32_t> coEnseignants;
  for (const int indice : GetParam().CoEnseignants) coEnseignants.push_back(professeurs[indice]);
  TypeService modele = F.Modele(GS_Matiere, F.FEssai.FMaths, F.FEssai.FTitulaire, F.F4A, 0);
  modele.EstEnCoEnseignement = true;
  const uint32_t service = F.Creer(modele, coEnseignants);

  const std::vector<uint32_t> sousServices =
      F.Table<TXiService>().ListerServicesDeSousMatiere(service);
  std::vector<uint32_t> attendus;
  for (const int indice : GetParam().SousServices) attendus.push_back(professeurs[indice]);
  std::vector<uint32_t> obtenus;
  for (const uint32_t sousService : sousServices) {
    obtenus.push_back(F.Ligne(sousService).NumeroProfesseur);
    // Switching co-teaching off again unmarks the single sub-service.
    EXPECT_EQ(F.Ligne(sousService).EstIssuDeCoEnseignement, GetParam().EnCoEnseignement);
    EXPECT_EQ(F.Table<TXiSousMatiere>().Libelle(F.Ligne(sousService).NumeroMatiere), "Maths");
  }
  EXPECT_EQ(obtenus, attendus);
  EXPECT_EQ(F.Ligne(service).EstEnCoEnseignement, GetParam().EnCoEnseignement);
}

INSTANTIATE_TEST_SUITE_P(Cas, CoEnseignementACreation,
                         testing::Values(TCasCoEnseignement{"XRY", {1, 0, 2}, {0, 1, 2}, true},
                                         TCasCoEnseignement{"ResponsableSeul", {0}, {0}, false},
                                         TCasCoEnseignement{"Personne", {}, {}, true}),
                         [](const testing::TestParamInfo<TCasCoEnseignement>& AInfo) {
                           return AInfo.param.Nom;
                         });

TEST_F(CreationService, AClassWithoutLevelGetsTheLevelOfItsInitialMadeWhenMissing) {
  auto& classes = F.Table<TXiClasse>();
  const uint32_t classe = F.FEssai.NouvelleClasse("9B");
  F.Creer(F.Modele(GS_Matiere, F.FEssai.FMaths, F.FEssai.FTitulaire, classe, 0));
  const uint32_t niveau = classes.Donnees(classe).NumeroNiveau;
  ASSERT_NE(niveau, 0u);
  EXPECT_EQ(F.Table<TXiNiveau>().Donnees(niveau).Libelle, "9");

  const size_t niveaux = F.Vivants<TXiNiveau>().size();
  const uint32_t autre = F.FEssai.NouvelleClasse("9C");
  F.Creer(F.Modele(GS_Matiere, F.FEssai.FMaths, F.FEssai.FTitulaire, autre, 0));
  EXPECT_EQ(classes.Donnees(autre).NumeroNiveau, niveau) << "the level labelled 9 is reused";
  EXPECT_EQ(F.Vivants<TXiNiveau>().size(), niveaux);
}

TEST_F(CreationService, ANewServiceLinksItsTeacherAndLevelToTheMetaSubject) {
  F.Creer(F.Modele(GS_Matiere, F.FEssai.FMaths, F.FEssai.FAutre, F.F4B, 0));
  EXPECT_NE(F.Table<TXiRelationProfMetaMatiere>().ChercherRelation(F.FMetaMaths, F.FNiveau4,
                                                                   F.FEssai.FAutre),
            0u);
  EXPECT_NE(F.Table<TXiRelationNiveauMetaMatiere>().ChercherParMetaMatiereEtNiveau(F.FMetaMaths,
                                                                                   F.FNiveau4),
            0u);
}

TEST_F(CreationService, ASubServiceWithoutMovingAssessmentsDoesNothingWhileOneIsOpen) {
  const uint32_t service =
      F.Creer(F.Modele(GS_Matiere, F.FEssai.FMaths, F.FEssai.FAutre, F.F4A, 0));
  F.Devoir(service, EncoderDate(2025, 10, 1), F.T1());
  const auto avant = F.ImageDesTables();
  uint32_t cree = 99;
  F.FService->CreerSousService(service, F.FEssai.FAlgebre, 256, false, false, F.FEssai.FAutre,
                               cree);
  EXPECT_EQ(cree, 0u);
  EXPECT_EQ(F.ImageDesTables(), avant);

  // Once the period is closed the assessment no longer holds the sub-service back.
  F.Cloturer(F.F4A, F.T1());
  F.FService->CreerSousService(service, F.FEssai.FAlgebre, 256, false, false, F.FEssai.FAutre,
                               cree);
  EXPECT_NE(cree, 0u);
}

TEST_F(CreationService, ASubServiceOnAClassPartIsMadeOnItsGroupServiceAndFoundTheSecondTime) {
  const uint32_t groupe =
      F.Creer(F.Modele(GS_Matiere, F.FEssai.FFrancais, F.FEssai.FAutre, 0, F.FG4));
  const uint32_t partie = F.Table<TXiService>().ListerEnfants(groupe).front();
  uint32_t premier = 0;
  F.FService->CreerSousService(partie, F.FEssai.FLecture, 256, true, false, F.FEssai.FAutre,
                               premier);
  ASSERT_NE(premier, 0u);
  EXPECT_EQ(F.Ligne(premier).IdentServicePere, F.Ligne(groupe).Ident);
  EXPECT_EQ(F.Ligne(premier).NumeroClasse, 0u);
  EXPECT_EQ(F.Table<TXiService>().ListerSousServices(premier).size(), 3u)
      << "one share of the sub-service per class part";
  uint32_t second = 0;
  F.FService->CreerSousService(partie, F.FEssai.FLecture, 256, true, false, F.FEssai.FAutre,
                               second);
  EXPECT_EQ(second, premier);
}

TEST_F(CreationService, ASubServiceAskedOfASubServiceIsMadeOnItsTop) {
  uint32_t cree = 0;
  F.FService->CreerSousService(F.FEssai.FServiceA, F.FEssai.FGeometrie, 256, true, false,
                               F.FEssai.FCoA, cree);
  ASSERT_NE(cree, 0u);
  EXPECT_EQ(F.Ligne(cree).IdentServicePere, F.Ligne(F.FEssai.FServiceT).Ident);
  EXPECT_EQ(TTermesService(*F.FEssai.FBase).Forme(cree), TypeFormeService::SousService);
}

TEST_F(CreationService, ASubServiceRefusesAMissingServiceTeacherOrSubSubjectBeforeWriting) {
  const auto avant = F.ImageDesTables();
  uint32_t cree = 0;
  EXPECT_THROW(
      F.FService->CreerSousService(0, F.FEssai.FAlgebre, 256, true, false, F.FEssai.FAutre, cree),
      EExceptionArticleInexistant);
  EXPECT_THROW(F.FService->CreerSousService(F.FEssai.FServiceT, F.FEssai.FAlgebre, 256, true, false,
                                            4242, cree),
               EExceptionArticleInexistant);
  EXPECT_THROW(
      F.FService->CreerSousService(F.FEssai.FServiceT, 0, 256, true, false, F.FEssai.FAutre, cree),
      EExceptionArticleInexistant);
  EXPECT_EQ(F.ImageDesTables(), avant);
}

TEST_F(CreationService, AClassPartIsMadeOnlyForAGroupServiceAndTakesItsAssessments) {
  uint32_t cree = 77;
  F.FService->CreerServicePartieGroupePourClasse(F.FEssai.FServiceT, F.F4A, cree);
  EXPECT_EQ(cree, 77u) << "a class service has no class parts";

  const uint32_t groupe = F.Creer(F.Modele(GS_Matiere, F.FEssai.FMaths, F.FEssai.FAutre, 0, F.FG4));
  const uint32_t devoir = F.Devoir(groupe, EncoderDate(2025, 10, 1), F.T1());
  const uint32_t classe = F.FEssai.NouvelleClasse("4D");
  F.FService->CreerServicePartieGroupePourClasse(groupe, classe, cree);
  ASSERT_TRUE(F.Table<TXiService>().ArticleExiste(cree));
  EXPECT_EQ(F.Ligne(cree).NumeroClasse, classe);
  EXPECT_NE(F.Table<TXiRelationDevoirService>().ChercherRelation(devoir, cree), 0u);
  EXPECT_THROW(F.FService->CreerServicePartieGroupePourClasse(4242, classe, cree),
               EExceptionArticleInexistant);
}

TEST_F(CreationService, AWholeRowChangeKeepsTheStoredIdent) {
  TypeService ligne = F.Ligne(F.FEssai.FServiceT);
  const uint32_t ident = ligne.Ident;
  ligne.Ident = 999;
  ligne.OrdreDansReleve = 3;
  F.FService->Modifier(F.FEssai.FServiceT, ligne);
  EXPECT_EQ(F.Ligne(F.FEssai.FServiceT).Ident, ident);
  EXPECT_EQ(F.Ligne(F.FEssai.FServiceT).OrdreDansReleve, 3u);
  EXPECT_THROW(F.FService->Modifier(4242, ligne), EExceptionArticleInexistant);
}

}  // namespace
}  // namespace calvane
