// Infirmary visits: the setters, the medical acts and symptoms linked once, deletion with its
// links, and the purge of visits older than a year.

#include <gtest/gtest.h>

#include <vector>

#include "schooldata/eleves/TableMrv_ActeMedical.h"
#include "schooldata/eleves/TableMrv_PassageInfirmerie.h"
#include "schooldata/eleves/TableMrv_RelationActeMedicalPassageInfirmerie.h"
#include "schooldata/eleves/TableMrv_RelationSymptomeMedicalPassageInfirmerie.h"
#include "schooldata/eleves/TableMrv_SymptomeMedical.h"
#include "services/tests/viescolaire/EcoleVieScolaireEssai.h"
#include "services/viescolaire/ImplServiceMrv_ActeMedical.h"
#include "services/viescolaire/ImplServiceMrv_PassageInfirmerie.h"
#include "services/viescolaire/ImplServiceMrv_RelationActeMedicalPassageInfirmerie.h"
#include "services/viescolaire/ImplServiceMrv_RelationSymptomeMedicalPassageInfirmerie.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {
namespace {

class TPassageInfirmerieTest : public ::testing::Test {
 protected:
  TPassageInfirmerieTest() {
    FService = TServiceInvocable::CreerService<TServicePassageInfirmerie>(
        FEcole.FListe, *FEcole.FImage.Ruz, FEcole.Base());
    FActes = TServiceInvocable::CreerService<TServiceActeMedical>(FEcole.FListe, *FEcole.FImage.Ruz,
                                                                  FEcole.Base());
    TServiceInvocable::CreerService<TServiceRelationActeMedicalPassageInfirmerie>(
        FEcole.FListe, *FEcole.FImage.Ruz, FEcole.Base());
    FSymptomes = TServiceInvocable::CreerService<TServiceRelationSymptomeMedicalPassageInfirmerie>(
        FEcole.FListe, *FEcole.FImage.Ruz, FEcole.Base());
    FEleve = FEcole.Eleve("Léa");
  }

  TXiPassageInfirmerie& Passages() { return FEcole.FEssai.Table<TXiPassageInfirmerie>(); }
  TXiRelationActeMedicalPassageInfirmerie& Liens() {
    return FEcole.FEssai.Table<TXiRelationActeMedicalPassageInfirmerie>();
  }
  uint32_t Passage(TDateTime ADepart) {
    TypePassageInfirmerie passage = Passages().NouvelArticle();
    passage.NumeroEleve = FEleve;
    passage.HeureDepart = ADepart;
    passage.HeureRetour = ADepart + 1.0 / 24;
    uint32_t numero = 0;
    FService->CreerSurModele(passage, numero);
    return numero;
  }
  uint32_t Acte(const char* ALibelle) {
    uint32_t numero = 0;
    FActes->Creer(ALibelle, numero);
    return numero;
  }

  TXiRelationSymptomeMedicalPassageInfirmerie& LiensSymptomes() {
    return FEcole.FEssai.Table<TXiRelationSymptomeMedicalPassageInfirmerie>();
  }
  uint32_t Symptome(const char* ALibelle) {
    TypeSymptomeMedical symptome;
    symptome.Libelle = ALibelle;
    return FEcole.FEssai.Table<TXiSymptomeMedical>().Creer(symptome);
  }

  essai::TEcoleVieScolaireEssai FEcole;
  TRef<TServicePassageInfirmerie> FService;
  TRef<TServiceRelationSymptomeMedicalPassageInfirmerie> FSymptomes;
  TRef<TServiceActeMedical> FActes;
  uint32_t FEleve = 0;
};

const TDateTime kMatin = EncoderDate(2025, 10, 6) + 9.0 / 24;

TEST_F(TPassageInfirmerieTest, ConfidentialityWithdrawsThePublicationOnlyWhenSet) {
  const uint32_t passage = Passage(kMatin);
  FService->ModifierPublicationWeb(passage, true);
  FService->ModifierConfidentialiteInfirmerie(passage, false);
  EXPECT_TRUE(Passages().Donnees(passage).PublicationWeb);
  FService->ModifierConfidentialiteInfirmerie(passage, true);
  EXPECT_TRUE(Passages().Donnees(passage).Confidentiel);
  EXPECT_FALSE(Passages().Donnees(passage).PublicationWeb);
  FService->ModifierConfidentialiteInfirmerie(passage, false);
  EXPECT_FALSE(Passages().Donnees(passage).PublicationWeb);
}

TEST_F(TPassageInfirmerieTest, TheCompanionMustBeNobodyOrAPupil) {
  const uint32_t passage = Passage(kMatin);
  const uint32_t camarade = FEcole.Eleve("Hugo");
  EXPECT_THROW(FService->ModifierAccompagnateur(passage, 4242), EExceptionArticleInexistant);
  FService->ModifierAccompagnateur(passage, camarade);
  EXPECT_EQ(Passages().Donnees(passage).NumeroAccompagnateur, camarade);
  FService->ModifierAccompagnateur(passage, 0);
  EXPECT_EQ(Passages().Donnees(passage).NumeroAccompagnateur, 0u);
  EXPECT_THROW(FService->ModifierHeureRetour(4242, kMatin), EExceptionArticleInexistant);
}

TEST_F(TPassageInfirmerieTest, AnActAlreadyLinkedIsNotLinkedTwice) {
  const uint32_t passage = Passage(kMatin);
  const uint32_t pansement = Acte("Pansement");
  const uint32_t glace = Acte("Poche de glace");
  FService->AjouterActesMedicaux(passage, {pansement});
  FService->AjouterActesMedicaux(passage, {pansement, glace});
  EXPECT_EQ(Liens().NumerosDePassage(passage).size(), 2u);
  FService->SupprimerActesMedicaux(passage, {pansement, pansement});
  EXPECT_EQ(Liens().ActesDePassage(passage), std::vector<uint32_t>{glace});
}

TEST_F(TPassageInfirmerieTest, DeletingAVisitOrAnActTakesTheirLinks) {
  const uint32_t premier = Passage(kMatin);
  const uint32_t second = Passage(kMatin + 1);
  const uint32_t pansement = Acte("Pansement");
  const uint32_t glace = Acte("Poche de glace");
  FService->AjouterActesMedicaux(premier, {pansement, glace});
  FService->AjouterActesMedicaux(second, {pansement});
  FService->Supprimer(premier);
  EXPECT_FALSE(Passages().ArticleExiste(premier));
  EXPECT_TRUE(Liens().NumerosDePassage(premier).empty());
  FActes->Supprimer(pansement);
  EXPECT_TRUE(Liens().NumerosDePassage(second).empty());
  EXPECT_THROW(FService->Supprimer(premier), EExceptionArticleInexistant);
}

TEST_F(TPassageInfirmerieTest, ASymptomIsNotedOnceAndGoesWithTheVisit) {
  const uint32_t premier = Passage(kMatin);
  const uint32_t second = Passage(kMatin + 1);
  const uint32_t fievre = Symptome("Fièvre");
  const uint32_t toux = Symptome("Toux");
  FService->AjouterSymptomesMedicaux(premier, {fievre});
  FService->AjouterSymptomesMedicaux(premier, {fievre, toux});
  FService->AjouterSymptomesMedicaux(second, {toux});
  EXPECT_EQ(LiensSymptomes().NumerosDePassage(premier).size(), 2u);
  FService->SupprimerSymptomesMedicaux(premier, {fievre, fievre});
  EXPECT_EQ(LiensSymptomes().SymptomesDePassage(premier), std::vector<uint32_t>{toux});
  FService->Supprimer(premier);
  EXPECT_TRUE(LiensSymptomes().NumerosDePassage(premier).empty());
  EXPECT_EQ(LiensSymptomes().SymptomesDePassage(second), std::vector<uint32_t>{toux});
}

TEST_F(TPassageInfirmerieTest, TheSymptomLinksRefuseAMissingLink) {
  const uint32_t passage = Passage(kMatin);
  const uint32_t fievre = Symptome("Fièvre");
  const uint32_t toux = Symptome("Toux");
  uint32_t premier = 0, second = 0;
  FSymptomes->CreerSymptomeMedicalPassageInfirmerie(passage, fievre, premier);
  FSymptomes->CreerSymptomeMedicalPassageInfirmerie(passage, toux, second);
  EXPECT_THROW(FSymptomes->SupprimerSymptomeMedicalPassageInfirmerie(4242),
               EExceptionArticleInexistant);
  // Cancelling stops at the first failure.
  EXPECT_THROW(FSymptomes->SupprimerTableauPassageSymptomes({4242, premier}, OOT_AnnulerSiErreur),
               Exception);
  EXPECT_TRUE(LiensSymptomes().ArticleExiste(premier));
  FSymptomes->SupprimerTableauPassageSymptomes({premier, 4242, second}, OOT_ContinuerSiErreur);
  EXPECT_TRUE(LiensSymptomes().NumerosDePassage(passage).empty());
}

TEST_F(TPassageInfirmerieTest, ThePurgeKeepsAVisitOfExactlyAYearAgo) {
  const uint32_t ancien = Passage(kMatin - 1);
  const uint32_t anniversaire = Passage(kMatin);
  FService->SetMaintenant([] { return EncoderDate(2026, 10, 6) + 0.75; });
  FService->SupprimerTousLesPassagesInfirmerieDePlusDUnAn();
  EXPECT_FALSE(Passages().ArticleExiste(ancien));
  EXPECT_TRUE(Passages().ArticleExiste(anniversaire));
}

}  // namespace
}  // namespace calvane
