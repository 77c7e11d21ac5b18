// The medical files of pupils over the school-life base built in code: a pupil's first item
// makes the file, items the pupil lacks are passed over, predefined items are protected,
// deleting a file or an item takes its links, and the pupil is detached from a deleted file.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "schooldata/eleves/TableMrv_DossierMedical.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_InfoMedicale.h"
#include "schooldata/eleves/TableMrv_RelationDossierInfoMedical.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/eleves/ImplServiceMrv_Eleve.h"
#include "services/tests/viescolaire/EcoleVieScolaireEssai.h"
#include "services/viescolaire/ImplServiceMrv_DossierMedical.h"
#include "services/viescolaire/ImplServiceMrv_InfoMedicale.h"
#include "services/viescolaire/ImplServiceMrv_RelationDossierInfoMedical.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {
namespace {

// Edits pupils' medical files through the services and checks the pupil, file, item and link
// tables behind them. A pupil names a file by number, 0 meaning none, and links join that file to
// items shared by all pupils; DossierDe and InfosDe follow that path to read back a pupil's items.
// The constructor creates the pupil service beside the three medical ones, then stores one
// predefined item and two ordinary ones. Each test starts with a pupil who has no file yet.
class ServicesDossierMedical : public ::testing::Test {
 protected:
  ServicesDossierMedical() {
    auto& liste = FEcole.FListe;
    auto& ruz = *FEcole.FImage.Ruz;
    TServiceInvocable::CreerService<TServiceEleve>(liste, ruz, FEcole.Base());
    FDossiers = TServiceInvocable::CreerService<TServiceDossierMedical>(liste, ruz, FEcole.Base());
    FInfos = TServiceInvocable::CreerService<TServiceInfoMedicale>(liste, ruz, FEcole.Base());
    FRelations = TServiceInvocable::CreerService<TServiceRelationDossierInfoMedical>(liste, ruz,
                                                                                     FEcole.Base());
    FEleve = FEcole.Eleve("Léa");
    // The predefined BCG vaccination, protected as a loaded base protects it.
    TypeInfoMedicale bcg = Infos().NouvelArticle();
    // The origin marks the item as predefined, but the row is created first and protected
    // afterwards by a separate step. The two items made through the service below keep the
    // ordinary, editable state.
    bcg.OrigineCreation = OCIFM_Pre_Vaccin_BCG;
    bcg.Libelle = "BCG";
    FBCG = Infos().Creer(bcg);
    Infos().ProtegerArticle(FBCG);
    FInfos->Creer(IFM_Allergie, "Pollen de bouleau", false, FPollen);
    FInfos->Creer(IFM_Restriction, "Sans porc", true, FPorc);
  }

  TXiInfoMedicale& Infos() { return FEcole.FEssai.Table<TXiInfoMedicale>(); }
  TXiDossierMedical& Dossiers() { return FEcole.FEssai.Table<TXiDossierMedical>(); }
  TXiRelationDossierInfoMedical& Liens() {
    return FEcole.FEssai.Table<TXiRelationDossierInfoMedical>();
  }
  uint32_t DossierDe(uint32_t AEleve) {
    return FEcole.FEssai.Table<TXiEleve>().Donnees(AEleve).NumeroDossierMedical;
  }
  // Goes from the pupil to the file, from the file to its links and from each link to its item.
  // The order is the one RelationsDeDossier gives, and the tests compare it as it is.
  std::vector<uint32_t> InfosDe(uint32_t AEleve) {
    std::vector<uint32_t> infos;
    for (uint32_t lien : Liens().RelationsDeDossier(DossierDe(AEleve)))
      infos.push_back(Liens().Donnees(lien).NumeroInfoMedicale);
    return infos;
  }

  essai::TEcoleVieScolaireEssai FEcole;
  TRef<TServiceDossierMedical> FDossiers;
  TRef<TServiceInfoMedicale> FInfos;
  TRef<TServiceRelationDossierInfoMedical> FRelations;
  uint32_t FEleve = 0, FBCG = 0, FPollen = 0, FPorc = 0;
};

TEST_F(ServicesDossierMedical, APupilsFirstItemMakesTheFileWithAnEmptyDoctor) {
  ASSERT_EQ(DossierDe(FEleve), 0u);
  // The item to remove is not in any file, since the pupil has none yet. Even under the cancel
  // option this does not stop the two additions.
  FRelations->ModifierInfosMedicalesDeLEleve(FEleve, {FPollen, FBCG}, {FPorc}, OOT_AnnulerSiErreur);
  const uint32_t dossier = DossierDe(FEleve);
  ASSERT_NE(dossier, 0u);
  EXPECT_EQ(Dossiers().Donnees(dossier).NomMedecin, "");
  EXPECT_EQ(Dossiers().NombreArticles(), 1u);
  // BCG comes back first although the call named the pollen first: the result does not follow the
  // order of the request.
  EXPECT_EQ(InfosDe(FEleve), (std::vector<uint32_t>{FBCG, FPollen}));
  // The second edit works on the same file: one item goes, one it lacks is passed over.
  FRelations->ModifierInfosMedicalesDeLEleve(FEleve, {FPorc}, {FPollen, FPollen + 100},
                                             OOT_ContinuerSiErreur);
  EXPECT_EQ(DossierDe(FEleve), dossier);
  EXPECT_EQ(Dossiers().NombreArticles(), 1u);
  EXPECT_EQ(InfosDe(FEleve), (std::vector<uint32_t>{FBCG, FPorc}));
}

TEST_F(ServicesDossierMedical, RemovingAnItemThePupilLacksChangesNothing) {
  FRelations->ModifierInfosMedicalesDeLEleve(FEleve, {FPollen}, {}, OOT_AnnulerSiErreur);
  // The item exists but is not linked to this pupil, so the cancel option finds no error to act
  // on.
  FRelations->ModifierInfosMedicalesDeLEleve(FEleve, {}, {FPorc}, OOT_AnnulerSiErreur);
  EXPECT_EQ(InfosDe(FEleve), std::vector<uint32_t>{FPollen});
}

TEST_F(ServicesDossierMedical, APredefinedItemIsNeitherRenamedNorDeleted) {
  for (const auto& operation : std::vector<std::function<void()>>{
           [&] { FInfos->ModifierLibelle(FBCG, "Tuberculose"); },
           [&] { FInfos->ModifierAlimentaire(FBCG, true); }, [&] { FInfos->Supprimer(FBCG); }}) {
    try {
      operation();
      // Reached only when the operation did not throw. ADD_FAILURE records this and lets the
      // remaining operations run.
      ADD_FAILURE();
    } catch (const std::exception& e) {
      // The check is on the French wording of the message, so a change to that text must be made
      // here too.
      EXPECT_NE(
          std::string(e.what()).find("Le traitement n'est pas autorisé sur un article par défaut"),
          std::string::npos)
          << e.what();
    }
  }
  EXPECT_EQ(Infos().Donnees(FBCG).Libelle, "BCG");
  EXPECT_TRUE(Infos().ArticleExiste(FBCG));
  // A user's item changes.
  FInfos->ModifierLibelle(FPollen, "Pollens");
  EXPECT_EQ(Infos().Donnees(FPollen).Libelle, "Pollens");
}

TEST_F(ServicesDossierMedical, DeletingAnItemTakesItsLinks) {
  const uint32_t autre = FEcole.Eleve("Tom");
  FRelations->ModifierInfosMedicalesDeLEleve(FEleve, {FPollen, FPorc}, {}, OOT_AnnulerSiErreur);
  FRelations->ModifierInfosMedicalesDeLEleve(autre, {FPollen}, {}, OOT_AnnulerSiErreur);
  // Both pupils hold this item, so the deletion must follow its links through every file and not
  // through one pupil's.
  FInfos->Supprimer(FPollen);
  EXPECT_FALSE(Infos().ArticleExiste(FPollen));
  EXPECT_EQ(InfosDe(FEleve), std::vector<uint32_t>{FPorc});
  // The second pupil had only this item. Whether an emptied file stays is not looked at.
  EXPECT_TRUE(InfosDe(autre).empty());
}

TEST_F(ServicesDossierMedical, DeletingAFileDetachesThePupilAndTakesTheLinks) {
  FRelations->ModifierInfosMedicalesDeLEleve(FEleve, {FPollen, FPorc}, {}, OOT_AnnulerSiErreur);
  const uint32_t dossier = DossierDe(FEleve);
  FDossiers->ModifierNomMedecin(dossier, "Dr Martin");
  EXPECT_EQ(Dossiers().Donnees(dossier).NomMedecin, "Dr Martin");
  // The pupil's reference must return to 0 here: left in place, it would name a file that no
  // longer exists.
  FDossiers->SupprimerTableau({dossier}, OOT_AnnulerSiErreur);
  EXPECT_FALSE(Dossiers().ArticleExiste(dossier));
  EXPECT_EQ(DossierDe(FEleve), 0u);
  EXPECT_EQ(Liens().NombreArticles(), 0u);
  EXPECT_THROW(FDossiers->Supprimer(dossier), EExceptionArticleInexistant);
}

TEST_F(ServicesDossierMedical, APupilsLinksTakeTheConfidentialityAndMissingRowsAreRefused) {
  FRelations->ModifierInfosMedicalesDeLEleve(FEleve, {FPollen, FPorc}, {}, OOT_AnnulerSiErreur);
  FRelations->ModifierConfidentialiteDesInfosMedicalesDeLEleve(FEleve, true);
  for (uint32_t lien : Liens().RelationsDeDossier(DossierDe(FEleve)))
    EXPECT_TRUE(Liens().Donnees(lien).Confidentiel);
  // A pupil without a file has nothing to change.
  FRelations->ModifierConfidentialiteDesInfosMedicalesDeLEleve(FEcole.Eleve("Tom"), true);
  uint32_t cree = 0;
  // Each call has one missing number, first the file, then the item beside a real file, so each
  // reference is seen to be checked by itself.
  EXPECT_THROW(FRelations->Creer(99, FPollen, cree), EExceptionArticleInexistant);
  EXPECT_THROW(FRelations->Creer(DossierDe(FEleve), 99, cree), EExceptionArticleInexistant);
  EXPECT_THROW(FRelations->Supprimer(99), EExceptionArticleInexistant);
}

}  // namespace
}  // namespace calvane
