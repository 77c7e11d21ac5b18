// Deletion of teaching services: the content handed to a neighbour, co-teaching revised,
// attachments released, refusals leaving every table as it was.

#include <gtest/gtest.h>

#include "services/tests/enseignement/ServicesEnseignementEssai.h"

namespace calvane {
namespace {

// The messages of the result and of every result under it.
std::string TexteResultat(const TRef<IResultat>& AResultat) {
  // A null result gives an empty text, in which a later find simply fails instead of the test
  // crashing.
  if (!AResultat) return {};
  std::string texte = AResultat->GetMessage();
  // Null entries are skipped. A result "A" with "B" and "C" under it reads "A / B / C". There is
  // no recursion here: the depth covered is that of GetTousLesResultats.
  for (const TRef<IResultat>& fils : AResultat->GetTousLesResultats())
    if (fils) texte += " / " + fils->GetMessage();
  return texte;
}

// Each test builds its services in a fresh school, deletes through FEcole.FService and then reads
// the tables directly. The two helpers serve the co-teaching cases, where a deletion aims at one
// teacher's sub-service.
class SuppressionService : public testing::Test {
 protected:
  // Makes a maths service of class 4A held by FTitulaire. The other teachers are passed beside the
  // model, and each teacher, the holder included, ends up with a sub-service that SousServiceDe
  // can find.
  uint32_t CoEnseigne(const std::vector<uint32_t>& ACoEnseignants) {
    TypeService modele =
        FEcole.Modele(GS_Matiere, FEcole.FEssai.FMaths, FEcole.FEssai.FTitulaire, FEcole.F4A, 0);
    // Set on the model before Creer, which takes the co-teaching state from it.
    modele.EstEnCoEnseignement = true;
    return FEcole.Creer(modele, ACoEnseignants);
  }
  // Returns the first sub-service listed for the teacher, or 0 if he has none. Supprimer raises on
  // 0, so a missing sub-service fails the test rather than passing unnoticed. Where a teacher is
  // to have two, take the number of the first before creating the second.
  uint32_t SousServiceDe(uint32_t AService, uint32_t AProfesseur) {
    for (const uint32_t sousService :
         FEcole.Table<TXiService>().ListerServicesDeSousMatiere(AService))
      if (FEcole.Ligne(sousService).NumeroProfesseur == AProfesseur) return sousService;
    return 0;
  }

  essai::TServicesEnseignementEssai FEcole;
};

TEST_F(SuppressionService, ASubServiceOfAPlainServiceHandsItsAssessmentsAndAppraisalsToItsTop) {
  const uint32_t service = FEcole.Creer(
      FEcole.Modele(GS_Matiere, FEcole.FEssai.FMaths, FEcole.FEssai.FAutre, FEcole.F4A, 0));
  uint32_t sousService = 0;
  FEcole.FService->CreerSousService(service, FEcole.FEssai.FAlgebre, 256, true, false,
                                    FEcole.FEssai.FAutre, sousService);
  // The assessment and the appraisal are both put on the sub-service, so whatever is found on the
  // top service afterwards was handed over by the deletion.
  const uint32_t devoir = FEcole.Devoir(sousService, EncoderDate(2025, 10, 1), FEcole.T1());
  FEcole.Appreciation(FEcole.FEleve4A, FEcole.F4A, sousService, FEcole.T1(), "Bon trimestre");
  FEcole.FService->Supprimer(sousService, false);

  EXPECT_FALSE(FEcole.Table<TXiService>().ArticleExiste(sousService));
  ASSERT_TRUE(FEcole.Table<TXiDevoir>().ArticleExiste(devoir));
  EXPECT_EQ(FEcole.Table<TXiDevoir>().Donnees(devoir).NumeroService, service);
  // The assessment's own service field is not enough: the relation row between assessment and
  // service must also exist for the heir.
  EXPECT_NE(FEcole.Table<TXiRelationDevoirService>().ChercherRelation(devoir, service), 0u);
  // Looked up by pupil, class, service and period instead of by the number it had before, so the
  // test holds whether the row was changed or made anew.
  const uint32_t appreciation = FEcole.Table<TXiAppreciation>().ChercherAppreciation(
      FEcole.FEleve4A, FEcole.F4A, service, FEcole.T1(), 1);
  ASSERT_NE(appreciation, 0u);
  EXPECT_EQ(FEcole.Table<TXiAppreciation>().Donnees(appreciation).Intitule, "Bon trimestre");
  EXPECT_TRUE(FEcole.Table<TXiAppreciation>().ListerAppreciationsDuService(sousService).empty());
}

// The heir here is not the top service, as it is for a plain one, but the other sub-service held
// by the same teacher.
TEST_F(SuppressionService, InCoTeachingTheTeachersOtherSubServiceIsTheHeir) {
  const uint32_t service = CoEnseigne({FEcole.FEssai.FCoA, FEcole.FEssai.FCoB});
  const uint32_t deCoA = SousServiceDe(service, FEcole.FEssai.FCoA);
  uint32_t autre = 0;
  FEcole.FService->CreerSousService(service, FEcole.FEssai.FGeometrie, 256, true, false,
                                    FEcole.FEssai.FCoA, autre);
  // Were both numbers the same, there would be no second sub-service and the check on the heir
  // would prove nothing.
  ASSERT_NE(autre, deCoA);
  const uint32_t devoir = FEcole.Devoir(deCoA, EncoderDate(2025, 10, 1), FEcole.T1());
  FEcole.FService->Supprimer(deCoA, false);
  EXPECT_EQ(FEcole.Table<TXiDevoir>().Donnees(devoir).NumeroService, autre);
  // FCoA still teaches through his other sub-service and FCoB through his own, so co-teaching goes
  // on.
  EXPECT_TRUE(FEcole.Ligne(service).EstEnCoEnseignement);
}

TEST_F(SuppressionService, TheLastOtherCoTeacherGoneEndsCoTeaching) {
  const uint32_t service = CoEnseigne({FEcole.FEssai.FCoA});
  // Confirms the starting state; without it the check after the deletion would also pass on a
  // service that had never been co-taught.
  ASSERT_TRUE(FEcole.Ligne(service).EstEnCoEnseignement);
  FEcole.FService->Supprimer(SousServiceDe(service, FEcole.FEssai.FCoA), false);
  EXPECT_FALSE(FEcole.Ligne(service).EstEnCoEnseignement);
  EXPECT_EQ(FEcole.Ligne(service).NumeroProfesseur, FEcole.FEssai.FTitulaire);
}

// The deleted sub-service is that of the responsible teacher himself, so the service needs a new
// one. FCoB is passed before FCoA, and the expected value is computed with std::min, so the test
// depends on the teachers' numbers and not on how they were listed.
TEST_F(SuppressionService, OfThreeTheSmallestTeacherLeftBecomesResponsible) {
  const uint32_t service = CoEnseigne({FEcole.FEssai.FCoB, FEcole.FEssai.FCoA});
  FEcole.FService->Supprimer(SousServiceDe(service, FEcole.FEssai.FTitulaire), false);
  EXPECT_TRUE(FEcole.Ligne(service).EstEnCoEnseignement);
  EXPECT_EQ(FEcole.Ligne(service).NumeroProfesseur,
            std::min(FEcole.FEssai.FCoA, FEcole.FEssai.FCoB));
}

TEST_F(SuppressionService, AClassServiceReleasesTheClassPartsAttachedToIt) {
  const uint32_t groupe = FEcole.Creer(
      FEcole.Modele(GS_Matiere, FEcole.FEssai.FFrancais, FEcole.FEssai.FAutre, 0, FEcole.FG4));
  // Creating the group service also made its class parts; front() relies on there being at least
  // one.
  const uint32_t partie = FEcole.Table<TXiService>().ListerEnfants(groupe).front();
  const uint32_t classe = FEcole.Creer(
      FEcole.Modele(GS_Matiere, FEcole.FEssai.FFrancais, FEcole.FEssai.FCoA, FEcole.F4A, 0));
  FEcole.FService->AffecterRattachement(partie, classe);
  // The attachment is held as an ident, not as a service number, so it is compared with 0
  // (unattached) and not with classe.
  ASSERT_NE(FEcole.Ligne(partie).IdentServiceRattachement, 0u);
  FEcole.FService->Supprimer(classe, false);
  EXPECT_EQ(FEcole.Ligne(partie).IdentServiceRattachement, 0u);
  EXPECT_TRUE(FEcole.Table<TXiService>().ArticleExiste(partie));
}

TEST_F(SuppressionService, AGroupServiceGoesWithItsPartsAndAssessmentsAPartKeepsThem) {
  const uint32_t groupe = FEcole.Creer(
      FEcole.Modele(GS_Matiere, FEcole.FEssai.FFrancais, FEcole.FEssai.FAutre, 0, FEcole.FG4));
  // Copied before any deletion: parties[0] goes first and the others with the group service, and
  // all their numbers are checked at the end.
  const std::vector<uint32_t> parties = FEcole.Table<TXiService>().ListerEnfants(groupe);
  const uint32_t devoir = FEcole.Devoir(groupe, EncoderDate(2025, 10, 1), FEcole.T1());
  uint32_t lien = 0;
  FEcole.FListe.GetProxyParInterface<IServiceRelationDevoirService>()->AffecterDevoirAuService(
      devoir, parties[0], FEcole.T1(), 0, lien);
  // The assessment belongs to the group service and is merely linked to this part. Deleting the
  // part therefore removes the link and leaves the assessment.
  FEcole.FService->Supprimer(parties[0], false);
  EXPECT_TRUE(FEcole.Table<TXiDevoir>().ArticleExiste(devoir));
  EXPECT_FALSE(FEcole.Table<TXiRelationDevoirService>().ArticleExiste(lien));

  // Now the owner itself goes, and with it the remaining parts, the assessment and its relations
  // to grading periods.
  FEcole.FService->Supprimer(groupe, false);
  for (const uint32_t partie : parties)
    EXPECT_FALSE(FEcole.Table<TXiService>().ArticleExiste(partie));
  EXPECT_FALSE(FEcole.Table<TXiDevoir>().ArticleExiste(devoir));
  EXPECT_TRUE(
      FEcole.Table<TXiRelationPeriodeNotationService>().ListerRelationsDuService(groupe).empty());
}

TEST_F(SuppressionService, AClassPartTakesTheBookletCorrespondencesOfItsClassesPupilsOnly) {
  const uint32_t groupe = FEcole.Creer(
      FEcole.Modele(GS_Matiere, FEcole.FEssai.FFrancais, FEcole.FEssai.FAutre, 0, FEcole.FG4));
  uint32_t partie4A = 0;
  // The part is searched by class, since the outcome depends on which class it stands for; the
  // order of the children is not relied on.
  for (const uint32_t partie : FEcole.Table<TXiService>().ListerEnfants(groupe))
    if (FEcole.Ligne(partie).NumeroClasse == FEcole.F4A) partie4A = partie;
  ASSERT_NE(partie4A, 0u);
  // Both correspondences are recorded on the group service, not on the part. What separates them
  // when the part goes is the class of the pupil.
  const uint32_t de4A = FEcole.Correspondance(groupe, FEcole.FEleve4A);
  const uint32_t de4B = FEcole.Correspondance(groupe, FEcole.FEleve4B);
  FEcole.FService->Supprimer(partie4A, false);
  auto& correspondances = FEcole.Table<TXiCorrespondanceLivretScolaire>();
  EXPECT_FALSE(correspondances.ArticleExiste(de4A)) << "its pupil left with the class part";
  EXPECT_TRUE(correspondances.ArticleExiste(de4B)) << "a pupil of another class keeps his";
  FEcole.FService->Supprimer(groupe, false);
  EXPECT_FALSE(correspondances.ArticleExiste(de4B));
}

TEST_F(SuppressionService, TheSameServiceTwiceReportsTheSecondAsMissing) {
  const uint32_t service = FEcole.Creer(
      FEcole.Modele(GS_Matiere, FEcole.FEssai.FMaths, FEcole.FEssai.FAutre, FEcole.F4B, 0));
  // The first entry deletes the row and the second no longer finds it. With OOT_ContinuerSiErreur
  // that failure comes back in the result instead of being raised, and the number is listed once,
  // for the one failure.
  const TRef<IResultat> resultat =
      FEcole.FService->SupprimerTableau({service, service}, false, OOT_ContinuerSiErreur);
  EXPECT_EQ(ArticlesEnErreurDeResultat(resultat), std::vector<uint32_t>{service});
  // The text is searched through the nested results too, as the message need not be on the
  // outermost one.
  EXPECT_NE(TexteResultat(resultat).find("Article inexistant"), std::string::npos)
      << TexteResultat(resultat);
  EXPECT_FALSE(FEcole.Table<TXiService>().ArticleExiste(service)) << "the first one stands";
}

TEST_F(SuppressionService, ARefusedArrayUndoesEveryDeletionOfTheCall) {
  const uint32_t service = CoEnseigne({FEcole.FEssai.FCoA});
  FEcole.Devoir(service, EncoderDate(2025, 10, 1), FEcole.T1());
  FEcole.Appreciation(FEcole.FEleve4A, FEcole.F4A, service, FEcole.T1(), "Assez bien");
  // Taken after the assessment and the appraisal are in place, so the comparison also covers the
  // content that the deletion would have moved or removed.
  const auto avant = FEcole.ImageDesTables();
  // The valid service comes first on purpose: its deletion precedes the failure on 4242 and has to
  // be undone. The array form raises EResultat, whereas the single form below raises
  // EExceptionArticleInexistant.
  EXPECT_THROW(FEcole.FService->SupprimerTableau({service, 4242}, false, OOT_AnnulerSiErreur),
               EResultat);
  EXPECT_EQ(FEcole.ImageDesTables(), avant);
  EXPECT_THROW(FEcole.FService->Supprimer(0, false), EExceptionArticleInexistant);
  EXPECT_EQ(FEcole.ImageDesTables(), avant);
}

TEST_F(SuppressionService, TheLastServiceOfALevelTakesItsMetaSubjectLinks) {
  const uint32_t service = FEcole.Creer(
      FEcole.Modele(GS_Matiere, FEcole.FEssai.FMaths, FEcole.FEssai.FAutre, FEcole.F4B, 0));
  auto& professeurs = FEcole.Table<TXiRelationProfMetaMatiere>();
  // Creating the service already made this link. Checking it first shows that its absence later is
  // the work of the deletion.
  ASSERT_NE(professeurs.ChercherRelation(FEcole.FMetaMaths, FEcole.FNiveau4, FEcole.FEssai.FAutre),
            0u);
  FEcole.FService->Supprimer(service, false);
  EXPECT_EQ(professeurs.ChercherRelation(FEcole.FMetaMaths, FEcole.FNiveau4, FEcole.FEssai.FAutre),
            0u);
  // The level's own link to the meta-subject is a separate row in another table and must go as
  // well, once no service of that level needs it.
  EXPECT_EQ(FEcole.Table<TXiRelationNiveauMetaMatiere>().ChercherParMetaMatiereEtNiveau(
                FEcole.FMetaMaths, FEcole.FNiveau4),
            0u);
}

}  // namespace
}  // namespace calvane
