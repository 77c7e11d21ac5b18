// The booklet's items and evaluations: an item of the other teachings takes no evaluation, an
// item goes with its evaluations, and a missing item is refused before anything is written.

#include <gtest/gtest.h>

#include "foundation/xi/CustomXi.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/niveaux/TableMrv_Filiere.h"
#include "schooldata/notation/TableMrv_ItemLivretScolaire.h"
#include "schooldata/notation/TableMrv_LivretScolaire.h"
#include "services/notation/ImplServiceMrv_EvaluationLivretScolaire.h"
#include "services/notation/ImplServiceMrv_ItemLivretScolaire.h"
#include "services/tests/competences/BaseCompetencesElevesEssai.h"

namespace calvane {
namespace {

// Offers two teachings of the same stream and subject that differ by their kind, EnsCommun and
// EnsAutres, with one item each. The tests can thus put down to the kind any difference in how
// evaluations are treated.
class ServicesLivretScolaireTest : public ::testing::Test,
                                   public essai::TBaseCompetencesElevesEssai {
 protected:
  ServicesLivretScolaireTest() {
    TBaseXiMrv& base = *FEssai.FBase;
    TServiceInvocable::CreerService<TServiceItemLivretScolaire>(FListe, *FImage.Ruz, base);
    TServiceInvocable::CreerService<TServiceEvaluationLivretScolaire>(FListe, *FImage.Ruz, base);
    // Must come before the calls to Item() below, which go through the services.
    TSetupBaseXi::SetServices(base, &FListe);
    TypeFiliere filiere = Table<TXiFiliere>().NouvelArticle();
    filiere.LibelleCourt = filiere.LibelleLong = "1ST2S";
    const uint32_t st2s = Table<TXiFiliere>().Creer(filiere);
    TypeMetaMatiere meta = Table<TXiMetaMatiere>().NouvelArticle();
    meta.Libelle = meta.LibelleLong = "FRANCAIS";
    const uint32_t francais = Table<TXiMetaMatiere>().Creer(meta);
    // The teachings come before the items, since an item is created from its teaching's number.
    FCommun = Enseignement(st2s, francais, EnsCommun);
    FAutres = Enseignement(st2s, francais, EnsAutres);
    FItem = Item(FCommun, 1);
    FItemAutres = Item(FAutres, 1);
  }
  // Writes straight to the table, as this fixture registers no service for teachings.
  uint32_t Enseignement(uint32_t AFiliere, uint32_t AMeta, TypeGenreEnseignement AGenre) {
    TypeEnseignementLivretScolaire enseignement =
        Table<TXiEnseignementLivretScolaire>().NouvelArticle();
    enseignement.NumeroFiliere = AFiliere;
    enseignement.NumeroMetaMatiere = AMeta;
    enseignement.GenreEnseignement = AGenre;
    enseignement.RangAffichage = 1;
    return Table<TXiEnseignementLivretScolaire>().Creer(enseignement);
  }
  uint32_t Item(uint32_t AEnseignement, int32_t ARang) {
    uint32_t numero = 0;
    Service<IServiceItemLivretScolaire>()->Creer(AEnseignement, ARang, "Lire", numero);
    return numero;
  }
  // Returns 0 when the service creates nothing without throwing, which is what the test of the
  // other teachings checks.
  uint32_t Evaluation(uint32_t AEleve, uint32_t AItem, int32_t AValeur) {
    uint32_t numero = 0;
    Service<IServiceEvaluationLivretScolaire>()->Creer(AEleve, AItem, AValeur, numero);
    return numero;
  }
  TXiEvaluationLivretScolaire& Evaluations() { return Table<TXiEvaluationLivretScolaire>(); }

  uint32_t FCommun = 0;
  uint32_t FAutres = 0;
  uint32_t FItem = 0;
  uint32_t FItemAutres = 0;
};

TEST_F(ServicesLivretScolaireTest, AnItemOfTheOtherTeachingsTakesNoEvaluation) {
  EXPECT_EQ(Evaluation(FEleve, FItemAutres, 3), 0U);
  // Starts with a dummy number: finding the list empty afterwards shows that the call clears it
  // even when it creates nothing.
  std::vector<uint32_t> crees{42};
  EXPECT_FALSE(Service<IServiceEvaluationLivretScolaire>()->CreerTableau(
      {FEleve, FAutreEleve}, FItemAutres, 3, OOT_AnnulerSiErreur, crees));
  EXPECT_TRUE(crees.empty());
  EXPECT_EQ(Evaluations().NombreArticles(), 0U);
}

TEST_F(ServicesLivretScolaireTest, AnArrayCreationGivesTheNewRowsInAscendingOrder) {
  std::vector<uint32_t> crees;
  // The pupils are given with FAutreEleve first. The numbers returned follow the rows' order, so
  // the test looks evaluations up by pupil and not by position.
  Service<IServiceEvaluationLivretScolaire>()->CreerTableau({FAutreEleve, FEleve}, FItem, 2,
                                                            OOT_AnnulerSiErreur, crees);
  // Stops the test if the size is wrong, since crees[0] and crees[1] are read next.
  ASSERT_EQ(crees.size(), 2U);
  EXPECT_LT(crees[0], crees[1]);
  EXPECT_EQ(Evaluations().GetEvaluation(FEleve, FItem), 2);
  EXPECT_EQ(Evaluations().GetEvaluation(FAutreEleve, FItem), 2);
  Service<IServiceEvaluationLivretScolaire>()->Modifier(crees[0], 4);
  EXPECT_EQ(Evaluations().Donnees(crees[0]).Evaluation, 4);
}

TEST_F(ServicesLivretScolaireTest, AMissingItemIsRefusedAndNothingIsWritten) {
  uint32_t numero = 7;
  // Calls the service directly with an item number that doesn't exist. The table must still be
  // empty after the exception.
  EXPECT_THROW(Service<IServiceEvaluationLivretScolaire>()->Creer(FEleve, 9999, 1, numero),
               EExceptionArticleInexistant);
  EXPECT_EQ(Evaluations().NombreArticles(), 0U);
}

TEST_F(ServicesLivretScolaireTest, AnItemGoesWithItsEvaluationsOnly) {
  const uint32_t autreItem = Item(FCommun, 2);
  Evaluation(FEleve, FItem, 1);
  Evaluation(FAutreEleve, FItem, 2);
  // Belongs to the same pupil as the first evaluation but to another item, so the deletion must
  // select by item and not by pupil.
  const uint32_t gardee = Evaluation(FEleve, autreItem, 3);
  Service<IServiceItemLivretScolaire>()->Supprimer(FItem);
  EXPECT_FALSE(Table<TXiItemLivretScolaire>().ArticleExiste(FItem));
  // Two of the three evaluations were on FItem, so one is left, and the next check makes sure it
  // is the right one.
  ASSERT_EQ(Evaluations().NombreArticles(), 1U);
  EXPECT_TRUE(Evaluations().ArticleExiste(gardee));
}

}  // namespace
}  // namespace calvane
