#include <gtest/gtest.h>

#include "foundation/invocation/TableServiceInvocable.h"
#include "schooldata/calendrier/TableMrv_PreselectionSemaine.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "services/structure/ImplServiceMrv_PreselectionSemaine.h"
#include "services/tests/structure/EmplacementsEssai.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tests/ImageEcoleDemoEssai.h"

namespace calvane {
namespace {

class PreselectionSemaine : public testing::Test {
 protected:
  static TypeDomaine Semaines(int32_t APremiere, int32_t ADerniere) {
    TypeDomaine domaine;
    domaine.AjouterIntervalle(APremiere, ADerniere);
    return domaine;
  }
  PreselectionSemaine() {
    FService = TServiceInvocable::CreerService<TServicePreselectionSemaine>(FListe, *FImage.Ruz,
                                                                            *FEssai.FBase);
  }
  ~PreselectionSemaine() override { FListe.Vider(); }

  const TypePreselectionSemaine& Ligne(uint32_t ANumero) {
    return FEssai.Table<TXiPreselectionSemaine>().Donnees(ANumero);
  }

  essai::TBaseXiMrvEssai FEssai;
  essai::TBaseEtImageDemo FImage{*FEssai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables FListe;
  TRef<TServicePreselectionSemaine> FService;
};

TEST_F(PreselectionSemaine, APreselectionKeepsItsLabelAndWeeks) {
  uint32_t numero = 0;
  FService->Creer("Premier trimestre", Semaines(1, 12), numero);
  EXPECT_EQ(Ligne(numero).Libelle, "Premier trimestre");
  EXPECT_EQ(Ligne(numero).Domaine, Semaines(1, 12));
  FService->ModifierLibelle(numero, "T1");
  FService->ModifierDomaine(numero, Semaines(2, 13));
  EXPECT_EQ(Ligne(numero).Libelle, "T1");
  EXPECT_EQ(Ligne(numero).Domaine, Semaines(2, 13));
  EXPECT_THROW(FService->ModifierLibelle(4242, "X"), EExceptionArticleInexistant);
}

TEST_F(PreselectionSemaine, TwoPreselectionsMayNotShareALabel) {
  uint32_t premiere = 0, seconde = 0, renommee = 0;
  FService->Creer("Trimestre", Semaines(1, 12), premiere);
  EXPECT_ANY_THROW(FService->Creer("Trimestre", Semaines(13, 24), seconde));
  FService->Creer("Semestre", Semaines(1, 24), renommee);
  EXPECT_ANY_THROW(FService->ModifierLibelle(renommee, "Trimestre"));
  EXPECT_EQ(Ligne(renommee).Libelle, "Semestre");
  EXPECT_EQ(FEssai.Table<TXiPreselectionSemaine>().NombreArticles(), 2u);
}

TEST_F(PreselectionSemaine, ArrayDeletionCountsEachPreselectionDeleted) {
  uint32_t premiere = 0, seconde = 0;
  FService->Creer("A", Semaines(1, 2), premiere);
  FService->Creer("B", Semaines(3, 4), seconde);
  const TRef<IResultat> resultat =
      FService->SupprimerTableau({premiere, 4242, seconde}, OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(resultat);
  EXPECT_EQ(dynamic_cast<IResultatOperationTableau*>(resultat.get())->NombreSucces(), 2);
  auto& table = FEssai.Table<TXiPreselectionSemaine>();
  EXPECT_FALSE(table.ArticleExiste(premiere));
  EXPECT_FALSE(table.ArticleExiste(seconde));
  EXPECT_THROW(FService->Supprimer(premiere), EExceptionArticleInexistant);
}

TEST(ServiceMrvPreselectionSemaineTable, SlotsOfTheWeekPreselectionService) {
  EnregistrerServicePreselectionSemaine();
  essai::VerifierEmplacements(
      IServicePreselectionSemaine::Table(), "{D92E45F2-AB9C-4109-884C-0B9ABF94B619}",
      {"Creer", "ModifierLibelle", "ModifierDomaine", "Supprimer", "SupprimerTableau"});
}

}  // namespace
}  // namespace calvane
