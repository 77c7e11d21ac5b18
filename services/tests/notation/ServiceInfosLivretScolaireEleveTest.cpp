// A pupil's booklet details for a level: guarded changes of the opinion and the comment, and an
// array change that stops at its first failure leaving every row as it was.

#include <gtest/gtest.h>

#include "foundation/erreurs/Resultat.h"
#include "foundation/xi/CustomXi.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/notation/TableMrv_AvisChefDEtablissement.h"
#include "schooldata/notation/TableMrv_InfosLivretScolaireEleve.h"
#include "services/notation/ImplServiceMrv_InfosLivretScolaireEleve.h"
#include "services/tests/competences/BaseCompetencesElevesEssai.h"

namespace calvane {
namespace {

// Fixture with two pupils' details rows for the same level, both starting with the opinion
// FFavorable. The level and the opinions are created first because the rows refer to their
// numbers. Tests change or delete rows through FService and read them back with Infos; FReserve is
// the value changed to, so a row still at FFavorable is one that the call left alone.
class ServiceInfosLivretScolaireEleveTest : public ::testing::Test,
                                            public essai::TBaseCompetencesElevesEssai {
 protected:
  ServiceInfosLivretScolaireEleveTest() {
    TServiceInvocable::CreerService<TServiceInfosLivretScolaireEleve>(FListe, *FImage.Ruz,
                                                                      *FEssai.FBase);
    TSetupBaseXi::SetServices(*FEssai.FBase, &FListe);
    FService = Service<IServiceInfosLivretScolaireEleve>();
    TypeNiveau niveau = Table<TXiNiveau>().NouvelArticle();
    niveau.Libelle = "Première";
    FNiveau = Table<TXiNiveau>().Creer(niveau);
    FFavorable = Avis("Favorable", 1);
    FReserve = Avis("Réservé", 2);
    FService->Creer(FEleve, FNiveau, FFavorable, "Bon trimestre", FInfos);
    FService->Creer(FAutreEleve, FNiveau, FFavorable, "", FAutresInfos);
  }
  // Adds an active opinion straight into the table, without a service, and returns its number.
  uint32_t Avis(const char* ALibelle, int32_t AOrdre) {
    TypeAvisChefDEtablissement avis = Table<TXiAvisChefDEtablissement>().NouvelArticle();
    avis.Libelle = ALibelle;
    avis.Ordre = AOrdre;
    avis.Actif = true;
    return Table<TXiAvisChefDEtablissement>().Creer(avis);
  }
  // Reads the row again at each call, so a check made after a change sees the stored state.
  const TypeInfosLivretScolaireEleve& Infos(uint32_t ANumero) {
    return Table<TXiInfosLivretScolaireEleve>().Donnees(ANumero);
  }

  TRef<IServiceInfosLivretScolaireEleve> FService;
  uint32_t FNiveau = 0;
  uint32_t FFavorable = 0;
  uint32_t FReserve = 0;
  uint32_t FInfos = 0;
  uint32_t FAutresInfos = 0;
};

TEST_F(ServiceInfosLivretScolaireEleveTest, TheOpinionAndTheCommentChangeAndAMissingRowIsRefused) {
  EXPECT_EQ(Infos(FInfos).Commentaire, "Bon trimestre");
  FService->ModifierCommentaire(FInfos, "Très bon trimestre");
  FService->ModifierAvisChefDEtablissement(FInfos, FReserve);
  // Checked after both changes: setting the opinion must not bring back the earlier comment.
  EXPECT_EQ(Infos(FInfos).Commentaire, "Très bon trimestre");
  EXPECT_EQ(Infos(FInfos).NumeroAvisChefDetablissement, FReserve);
  // A change of a single row reports a missing number by an exception of its own type, where the
  // array change below throws EResultat.
  EXPECT_THROW(FService->ModifierCommentaire(9999, "x"), EExceptionArticleInexistant);
}

TEST_F(ServiceInfosLivretScolaireEleveTest, AnArrayChangeStoppingAtAFailureLeavesEveryRowAsItWas) {
  // The missing number is second of three. FInfos comes before it, so its opinion must be back at
  // FFavorable after the failure; FAutresInfos comes after it and must not be reached.
  EXPECT_THROW(FService->ModifierAvisChefDEtablissementTableau({FInfos, 9999, FAutresInfos},
                                                               FReserve, OOT_AnnulerSiErreur),
               EResultat);
  EXPECT_EQ(Infos(FInfos).NumeroAvisChefDetablissement, FFavorable);
  EXPECT_EQ(Infos(FAutresInfos).NumeroAvisChefDetablissement, FFavorable);
  // Same list with the other option: the call returns without throwing, and both real rows change.
  // It has to follow the checks above, as it ends the state they rely on.
  FService->ModifierAvisChefDEtablissementTableau({FInfos, 9999, FAutresInfos}, FReserve,
                                                  OOT_ContinuerSiErreur);
  EXPECT_EQ(Infos(FInfos).NumeroAvisChefDetablissement, FReserve);
  EXPECT_EQ(Infos(FAutresInfos).NumeroAvisChefDetablissement, FReserve);
}

TEST_F(ServiceInfosLivretScolaireEleveTest, AnArrayDeletionGoesPastAMissingRow) {
  // Both rows of the fixture are listed around the missing one, so an empty table shows that the
  // deletion went on to the third number.
  FService->SupprimerTableau({FInfos, 9999, FAutresInfos}, OOT_ContinuerSiErreur);
  EXPECT_EQ(Table<TXiInfosLivretScolaireEleve>().NombreArticles(), 0U);
}

}  // namespace
}  // namespace calvane
