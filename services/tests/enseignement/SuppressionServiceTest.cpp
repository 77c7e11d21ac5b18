// Deletion of teaching services: the content handed to a neighbour, co-teaching revised,
// attachments released, refusals leaving every table as it was.

#include <gtest/gtest.h>

#include "services/tests/enseignement/ServicesEnseignementEssai.h"

namespace calvane {
namespace {

// The messages of the result and of every result under it.
std::string TexteResultat(const TRef<IResultat>& AResultat) {
  if (!AResultat) return {};
  std::string texte = AResultat->GetMessage();
  for (const TRef<IResultat>& fils : AResultat->GetTousLesResultats())
    if (fils) texte += " / " + fils->GetMessage();
  return texte;
}

class SuppressionService : public testing::Test {
 protected:
  uint32_t CoEnseigne(const std::vector<uint32_t>& ACoEnseignants) {
    TypeService modele = F.Modele(GS_Matiere, F.FEssai.FMaths, F.FEssai.FTitulaire, F.F4A, 0);
    modele.EstEnCoEnseignement = true;
    return F.Creer(modele, ACoEnseignants);
  }
  uint32_t SousServiceDe(uint32_t AService, uint32_t AProfesseur) {
    for (const uint32_t sousService : F.Table<TXiService>().ListerServicesDeSousMatiere(AService))
      if (F.Ligne(sousService).NumeroProfesseur == AProfesseur) return sousService;
    return 0;
  }

  essai::TServicesEnseignementEssai F;
};

TEST_F(SuppressionService, ASubServiceOfAPlainServiceHandsItsAssessmentsAndAppraisalsToItsTop) {
  const uint32_t service =
      F.Creer(F.Modele(GS_Matiere, F.FEssai.FMaths, F.FEssai.FAutre, F.F4A, 0));
  uint32_t sousService = 0;
  F.FService->CreerSousService(service, F.FEssai.FAlgebre, 256, true, false, F.FEssai.FAutre,
                               sousService);
  const uint32_t devoir = F.Devoir(sousService, EncoderDate(2025, 10, 1), F.T1());
  F.Appreciation(F.FEleve4A, F.F4A, sousService, F.T1(), "Bon trimestre");
  F.FService->Supprimer(sousService, false);

  EXPECT_FALSE(F.Table<TXiService>().ArticleExiste(sousService));
  ASSERT_TRUE(F.Table<TXiDevoir>().ArticleExiste(devoir));
  EXPECT_EQ(F.Table<TXiDevoir>().Donnees(devoir).NumeroService, service);
  EXPECT_NE(F.Table<TXiRelationDevoirService>().ChercherRelation(devoir, service), 0u);
  const uint32_t appreciation =
      F.Table<TXiAppreciation>().ChercherAppreciation(F.FEleve4A, F.F4A, service, F.T1(), 1);
  ASSERT_NE(appreciation, 0u);
  EXPECT_EQ(F.Table<TXiAppreciation>().Donnees(appreciation).Intitule, "Bon trimestre");
  EXPECT_TRUE(F.Table<TXiAppreciation>().ListerAppreciationsDuService(sousService).empty());
}

TEST_F(SuppressionService, InCoTeachingTheTeachersOtherSubServiceIsTheHeir) {
  const uint32_t service = CoEnseigne({F.FEssai.FCoA, F.FEssai.FCoB});
  const uint32_t deCoA = SousServiceDe(service, F.FEssai.FCoA);
  uint32_t autre = 0;
  F.FService->CreerSousService(service, F.FEssai.FGeometrie, 256, true, false, F.FEssai.FCoA,
                               autre);
  ASSERT_NE(autre, deCoA);
  const uint32_t devoir = F.Devoir(deCoA, EncoderDate(2025, 10, 1), F.T1());
  F.FService->Supprimer(deCoA, false);
  EXPECT_EQ(F.Table<TXiDevoir>().Donnees(devoir).NumeroService, autre);
  EXPECT_TRUE(F.Ligne(service).EstEnCoEnseignement);
}

TEST_F(SuppressionService, TheLastOtherCoTeacherGoneEndsCoTeaching) {
  const uint32_t service = CoEnseigne({F.FEssai.FCoA});
  ASSERT_TRUE(F.Ligne(service).EstEnCoEnseignement);
  F.FService->Supprimer(SousServiceDe(service, F.FEssai.FCoA), false);
  EXPECT_FALSE(F.Ligne(service).EstEnCoEnseignement);
  EXPECT_EQ(F.Ligne(service).NumeroProfesseur, F.FEssai.FTitulaire);
}

TEST_F(SuppressionService, OfThreeTheSmallestTeacherLeftBecomesResponsible) {
  const uint32_t service = CoEnseigne({F.FEssai.FCoB, F.FEssai.FCoA});
  F.FService->Supprimer(SousServiceDe(service, F.FEssai.FTitulaire), false);
  EXPECT_TRUE(F.Ligne(service).EstEnCoEnseignement);
  EXPECT_EQ(F.Ligne(service).NumeroProfesseur, std::min(F.FEssai.FCoA, F.FEssai.FCoB));
}

TEST_F(SuppressionService, AClassServiceReleasesTheClassPartsAttachedToIt) {
  const uint32_t groupe =
      F.Creer(F.Modele(GS_Matiere, F.FEssai.FFrancais, F.FEssai.FAutre, 0, F.FG4));
  const uint32_t partie = F.Table<TXiService>().ListerEnfants(groupe).front();
  const uint32_t classe =
      F.Creer(F.Modele(GS_Matiere, F.FEssai.FFrancais, F.FEssai.FCoA, F.F4A, 0));
  F.FService->AffecterRattachement(partie, classe);
  ASSERT_NE(F.Ligne(partie).IdentServiceRattachement, 0u);
  F.FService->Supprimer(classe, false);
  EXPECT_EQ(F.Ligne(partie).IdentServiceRattachement, 0u);
  EXPECT_TRUE(F.Table<TXiService>().ArticleExiste(partie));
}

TEST_F(SuppressionService, AGroupServiceGoesWithItsPartsAndAssessmentsAPartKeepsThem) {
  const uint32_t groupe =
      F.Creer(F.Modele(GS_Matiere, F.FEssai.FFrancais, F.FEssai.FAutre, 0, F.FG4));
  const std::vector<uint32_t> parties = F.Table<TXiService>().ListerEnfants(groupe);
  const uint32_t devoir = F.Devoir(groupe, EncoderDate(2025, 10, 1), F.T1());
  uint32_t lien = 0;
  F.FListe.GetProxyParInterface<IServiceRelationDevoirService>()->AffecterDevoirAuService(
      devoir, parties[0], F.T1(), 0, lien);
  F.FService->Supprimer(parties[0], false);
  EXPECT_TRUE(F.Table<TXiDevoir>().ArticleExiste(devoir));
  EXPECT_FALSE(F.Table<TXiRelationDevoirService>().ArticleExiste(lien));

  F.FService->Supprimer(groupe, false);
  for (const uint32_t partie : parties) EXPECT_FALSE(F.Table<TXiService>().ArticleExiste(partie));
  EXPECT_FALSE(F.Table<TXiDevoir>().ArticleExiste(devoir));
  EXPECT_TRUE(
      F.Table<TXiRelationPeriodeNotationService>().ListerRelationsDuService(groupe).empty());
}

TEST_F(SuppressionService, TheSameServiceTwiceReportsTheSecondAsMissing) {
  const uint32_t service =
      F.Creer(F.Modele(GS_Matiere, F.FEssai.FMaths, F.FEssai.FAutre, F.F4B, 0));
  const TRef<IResultat> resultat =
      F.FService->SupprimerTableau({service, service}, false, OOT_ContinuerSiErreur);
  EXPECT_EQ(ArticlesEnErreurDeResultat(resultat), std::vector<uint32_t>{service});
  EXPECT_NE(TexteResultat(resultat).find("Article inexistant"), std::string::npos)
      << TexteResultat(resultat);
  EXPECT_FALSE(F.Table<TXiService>().ArticleExiste(service)) << "the first one stands";
}

TEST_F(SuppressionService, ARefusedArrayUndoesEveryDeletionOfTheCall) {
  const uint32_t service = CoEnseigne({F.FEssai.FCoA});
  F.Devoir(service, EncoderDate(2025, 10, 1), F.T1());
  F.Appreciation(F.FEleve4A, F.F4A, service, F.T1(), "Assez bien");
  const auto avant = F.ImageDesTables();
  EXPECT_THROW(F.FService->SupprimerTableau({service, 4242}, false, OOT_AnnulerSiErreur),
               EResultat);
  EXPECT_EQ(F.ImageDesTables(), avant);
  EXPECT_THROW(F.FService->Supprimer(0, false), EExceptionArticleInexistant);
  EXPECT_EQ(F.ImageDesTables(), avant);
}

TEST_F(SuppressionService, TheLastServiceOfALevelTakesItsMetaSubjectLinks) {
  const uint32_t service =
      F.Creer(F.Modele(GS_Matiere, F.FEssai.FMaths, F.FEssai.FAutre, F.F4B, 0));
  auto& professeurs = F.Table<TXiRelationProfMetaMatiere>();
  ASSERT_NE(professeurs.ChercherRelation(F.FMetaMaths, F.FNiveau4, F.FEssai.FAutre), 0u);
  F.FService->Supprimer(service, false);
  EXPECT_EQ(professeurs.ChercherRelation(F.FMetaMaths, F.FNiveau4, F.FEssai.FAutre), 0u);
  EXPECT_EQ(F.Table<TXiRelationNiveauMetaMatiere>().ChercherParMetaMatiereEtNiveau(F.FMetaMaths,
                                                                                   F.FNiveau4),
            0u);
}

}  // namespace
}  // namespace calvane
