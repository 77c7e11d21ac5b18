// Canteen menus: a deleted dish leaves every meal, a deleted meal keeps its dishes.

#include <gtest/gtest.h>

#include <vector>

#include "services/internet/ImplServiceMrv_InternetMenus.h"
#include "services/tests/viescolaire/EcoleVieScolaireEssai.h"

namespace calvane {
namespace {

// Starts each test with two meals that both carry the same two dishes, four links in all. Deleting
// from one side can then be checked for its effect on the other side and on the neighbouring meal.
class ServicesInternetMenus : public testing::Test {
 protected:
  ServicesInternetMenus() {
    FRepas = TServiceInvocable::CreerService<TServiceInternetRepas>(
        FEcole.FListe, *FEcole.FImage.Ruz, FEcole.Base());
    FAliments = TServiceInvocable::CreerService<TServiceInternetAliment>(
        FEcole.FListe, *FEcole.FImage.Ruz, FEcole.Base());
    FLiens = TServiceInvocable::CreerService<TServiceInternetRelationRepasAliment>(
        FEcole.FListe, *FEcole.FImage.Ruz, FEcole.Base());
    FRepas->Creer(46000, "Lundi", true, FLundi);
    FRepas->Creer(46001, "Mardi", true, FMardi);
    FAliments->Creer("Carottes", Entree, FCarottes);
    FAliments->Creer("Pâtes", PlatPrincipal, FPates);
    // Built only after both dishes exist, since their numbers are 0 until Creer fills them in.
    const std::vector<uint32_t> plats = {FCarottes, FPates};
    for (const uint32_t repas : {FLundi, FMardi})
      FLiens->AjouterTableauRelationAlimentAuRepas(plats, repas, OOT_AnnulerSiErreur);
  }
  // Counts the links of a meal, not the dishes themselves, so it can also be asked about a deleted
  // meal and then gives 0.
  size_t Plats(uint32_t ARepas) {
    return FEcole.FEssai.Table<TXiInternetRelationRepasAliment>().RelationsDeRepas(ARepas).size();
  }

  essai::TEcoleVieScolaireEssai FEcole;
  TRef<TServiceInternetRepas> FRepas;
  TRef<TServiceInternetAliment> FAliments;
  TRef<TServiceInternetRelationRepasAliment> FLiens;
  uint32_t FLundi = 0, FMardi = 0, FCarottes = 0, FPates = 0;
};

TEST_F(ServicesInternetMenus, ADeletedDishLeavesEveryMeal) {
  FAliments->Supprimer(FCarottes);
  // Each meal drops from two links to one: "Pâtes" stays on both days.
  EXPECT_EQ(Plats(FLundi), 1u);
  EXPECT_EQ(Plats(FMardi), 1u);
  EXPECT_FALSE(FEcole.FEssai.Table<TXiInternetAliment>().ArticleExiste(FCarottes));
}

TEST_F(ServicesInternetMenus, ADeletedMealKeepsItsDishes) {
  FRepas->Supprimer(FLundi);
  EXPECT_EQ(Plats(FLundi), 0u);
  // Tuesday shares its dishes with the deleted Monday and must keep both links.
  EXPECT_EQ(Plats(FMardi), 2u);
  EXPECT_TRUE(FEcole.FEssai.Table<TXiInternetAliment>().ArticleExiste(FCarottes));
  EXPECT_TRUE(FEcole.FEssai.Table<TXiInternetAliment>().ArticleExiste(FPates));
  EXPECT_THROW(FRepas->Supprimer(FLundi), Exception);
}

TEST_F(ServicesInternetMenus, AMissingDishIsReportedAndTheOthersLinked) {
  uint32_t mercredi = 0;
  FRepas->Creer(46002, "Mercredi", false, mercredi);
  // The missing number sits in the middle, so linking "Pâtes" proves that the work went on after
  // the error.
  const std::vector<uint32_t> plats = {FCarottes, 999, FPates};
  const TRef<IResultat> resultat =
      FLiens->AjouterTableauRelationAlimentAuRepas(plats, mercredi, OOT_ContinuerSiErreur);
  // The reference is asserted before it is followed on the next line. The error comes back in this
  // result, not as an exception, and the two valid dishes are linked all the same.
  ASSERT_TRUE(resultat);
  EXPECT_TRUE(resultat->EstErreur());
  EXPECT_EQ(Plats(mercredi), 2u);
}

}  // namespace
}  // namespace calvane
