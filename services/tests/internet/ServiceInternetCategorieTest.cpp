// News categories keep their image as an external file of kind 6 named after them; the data
// server's side hands it to a client under the file-content authorisation.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "foundation/objet/QSFactoryGUID.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/internet/TablesMrv_InternetActualites.h"
#include "services/fichiers/ImplServiceCP_FichierExterne.h"
#include "services/internet/ImplServiceMrv_InternetCategorie.h"
#include "services/internet/ImplServiceMrv_InternetInfosDiverses.h"
#include "services/internet/ImplServiceMrv_InternetRelationActualitePublic.h"
#include "services/tests/viescolaire/EcoleVieScolaireEssai.h"

namespace calvane {
namespace {

namespace fs = std::filesystem;

// A proxy that only hands out its implementation: the external-file service is not invocable.
class TProxyLocalEssai : public TProxyServiceInvocable {
 public:
  explicit TProxyLocalEssai(const TGUID& AGuid) : TProxyServiceInvocable(AGuid, false, -1) {}
  int32_t NombreMethodes() override { return 1; }
  // Nothing is decoded or dispatched here: the parameters come back as they were given. A call
  // sent along this route never reaches the implementation, so the tests rely on callers taking
  // the object set with SetImplementation.
  TOctets Executer(int32_t, const TRef<IContexteSerialisation>&, TOctets AParametres) override {
    return AParametres;
  }
};

// Gives each test one category without an image and a temporary directory of its own as the root
// of the category files. The tests act through FService, then look at the two tables and at the
// disk to see what really changed.
class ServiceInternetCategorie : public testing::Test {
 protected:
  ServiceInternetCategorie() {
    // The kind needs its root directory before an image can be written, and Chemin later asks the
    // table for that same root.
    Fichiers().DeclarerGenre(
        {TServiceInternetCategorie::kGenreFichier, FDossier.string(), "Categories", {}});
    const TRef<TServiceFichierExterne> fichiers =
        Creer<TServiceFichierExterne>(FEcole.FListe, FEcole.Base(), Fichiers(), "");
    const TRef<TProxyLocalEssai> proxy = Creer<TProxyLocalEssai>(IServiceFichierExterne::IID);
    proxy->SetImplementation(fichiers);
    // The category service receives only the list, not the file service, so the file service has
    // to be listed under its interface for an image operation to find it.
    FEcole.FListe.SetProxy(IServiceFichierExterne::IID, proxy);
    FService = TServiceInvocable::CreerService<TServiceInternetCategorie>(
        FEcole.FListe, *FEcole.FImage.Ruz, FEcole.Base());
    // The number comes back through the last argument; the tests address the category by it.
    FService->Creer("Sorties", false, true, FCategorie);
  }
  // This body runs before the members are destroyed. A test that never wrote an image is no
  // problem, since remove_all returns 0 for a path that does not exist.
  ~ServiceInternetCategorie() override { fs::remove_all(FDossier); }
  TXiFichierExterne& Fichiers() { return FEcole.FEssai.Table<TXiFichierExterne>(); }
  TXiInternetCategorie& Categories() { return FEcole.FEssai.Table<TXiInternetCategorie>(); }
  // Read afresh from the category's row at each call; 0 means the category has no image.
  uint32_t Image() { return Categories().Donnees(FCategorie).NumeroFichierExterne; }
  // The file takes its name from the category's Ident and not from its table number: an Ident of
  // 12 gives 12.jpg under the root. The category's row is read for this, so the path must be taken
  // before the category is deleted.
  fs::path Chemin() {
    return fs::path(Fichiers().GetRepertoireRacine(TServiceInternetCategorie::kGenreFichier)) /
           (std::to_string(Categories().Donnees(FCategorie).Ident) + ".jpg");
  }
  std::vector<uint8_t> Lire() {
    std::vector<uint8_t> octets;
    FService->LireImage(FCategorie, octets);
    return octets;
  }

  // The GUID keeps concurrent or repeated runs from sharing a directory.
  fs::path FDossier =
      fs::temp_directory_path() / ("categories_" + TQSFactoryGUID::CreateGUIDHexa());
  // Declared before FService so that it is built first and destroyed last: the service was created
  // from this school's list, image and base.
  essai::TEcoleVieScolaireEssai FEcole;
  TRef<TServiceInternetCategorie> FService;
  uint32_t FCategorie = 0;
};

TEST_F(ServiceInternetCategorie, TheImageIsAFileNamedAfterTheCategory) {
  FService->CreerImage(FCategorie, {1, 2, 3});
  ASSERT_NE(Image(), 0u);
  EXPECT_TRUE(fs::exists(Chemin()));
  EXPECT_EQ(Lire(), (std::vector<uint8_t>{1, 2, 3}));
  // The new content is shorter than the old, so a byte left over from {1, 2, 3} would show in the
  // next reading.
  FService->ModifierImage(FCategorie, {4, 5});
  EXPECT_EQ(Lire(), (std::vector<uint8_t>{4, 5}));
}

TEST_F(ServiceInternetCategorie, DroppingTheImageWithoutItsFileKeepsTheFile) {
  FService->CreerImage(FCategorie, {1, 2, 3});
  // Kept now because the category's own reference falls to 0 with the deletion, and the number is
  // still needed to look the file's row up.
  const uint32_t image = Image();
  FService->SupprimerImage(FCategorie, false);
  EXPECT_EQ(Image(), 0u);
  EXPECT_FALSE(Fichiers().ArticleExiste(image));
  // The category itself survives, so Chemin can still work out the name.
  EXPECT_TRUE(fs::exists(Chemin()));
}

TEST_F(ServiceInternetCategorie, DroppingTheImageWithItsFileRemovesBoth) {
  FService->CreerImage(FCategorie, {1, 2, 3});
  const uint32_t image = Image();
  const fs::path chemin = Chemin();
  FService->SupprimerImage(FCategorie, true);
  EXPECT_FALSE(Fichiers().ArticleExiste(image));
  EXPECT_FALSE(fs::exists(chemin));
  // The category has no image any more, and 999 on the next line names no category. Both calls
  // must return quietly: an exception would fail the test.
  FService->SupprimerImage(FCategorie, true);
  FService->SupprimerImage(999, true);
}

TEST_F(ServiceInternetCategorie, ACategoryGoesWithItsImage) {
  FService->CreerImage(FCategorie, {1});
  // Taken before the deletion, because Chemin reads the category's row, which is about to go.
  const fs::path chemin = Chemin();
  FService->Supprimer(FCategorie);
  EXPECT_FALSE(Categories().ArticleExiste(FCategorie));
  EXPECT_FALSE(fs::exists(chemin));
  // Unlike SupprimerImage, deleting a category that is already gone is an error.
  EXPECT_THROW(FService->Supprimer(FCategorie), Exception);
}

TEST_F(ServiceInternetCategorie, ReadingAnImageCarriesTheFileContentAuthorisation) {
  const TTableServiceInvocable& table = IServiceInternetCategorieServeur::Table();
  // After the three methods of the base interface: it is sent as method 3.
  ASSERT_EQ(table.Methodes.size(), 4u);
  // The size was asserted first, which stops the test before index 3 could run past the end of a
  // shorter table.
  EXPECT_EQ(table.Methodes[3].Nom, "LireImage");
  EXPECT_EQ(table.Methodes[3].AutorisationsSpeciales, 12u);
  // The fixture sets a proxy by hand for the file service alone, so creating the category service
  // is what is expected to list this interface.
  EXPECT_TRUE(FEcole.FListe.ProxyRecense(IServiceInternetCategorieServeur::IID));
}

TEST_F(ServiceInternetCategorie, ACategoryTakesItsNewsWithTheirPublics) {
  const auto infos = TServiceInvocable::CreerService<TServiceInternetInfosDiverses>(
      FEcole.FListe, *FEcole.FImage.Ruz, FEcole.Base());
  const auto publics = TServiceInvocable::CreerService<TServiceInternetRelationActualitePublic>(
      FEcole.FListe, *FEcole.FImage.Ruz, FEcole.Base());
  // The second category and its news item are the control: they must outlive the deletion, which
  // shows that it selects news by category.
  uint32_t autre = 0, actualite = 0, ailleurs = 0, lien = 0;
  FService->Creer("Sport", false, true, autre);
  infos->Creer(FCategorie, 0, "Sortie", "", "", Aucune, 0, 0, 0, true, "", 0, GIA_Administratif, 0,
               actualite);
  infos->Creer(autre, 0, "Match", "", "", Aucune, 0, 0, 0, true, "", 0, GIA_Administratif, 0,
               ailleurs);
  // The public link hangs from the news item, not from the category, so its removal proves that
  // the deletion goes down two levels.
  publics->AjouterPublicAActualite(InternetPublic_Eleve, FEcole.Eleve("Léa"), actualite, lien);
  FService->Supprimer(FCategorie);
  auto& actualites = FEcole.FEssai.Table<TXiInternetInfosDiverses>();
  EXPECT_FALSE(actualites.ArticleExiste(actualite));
  EXPECT_FALSE(FEcole.FEssai.Table<TXiInternetRelationActualitePublic>().ArticleExiste(lien));
  EXPECT_TRUE(actualites.ArticleExiste(ailleurs));
}

// The four predefined categories are set up by the base itself: the services leave them as
// they are, while the school's own categories may be renamed, unpublished and deleted.
TEST_F(ServiceInternetCategorie, APredefinedCategoryIsNeitherChangedNorDeleted) {
  // Written straight to the table, with the origin that marks it as predefined.
  TypeInternetCategorie divers = Categories().NouvelArticle();
  divers.OrigineCreation = OCIC_Pre_Divers;
  divers.Nom = "Divers";
  divers.Publiee = true;
  const uint32_t predefinie = Categories().Creer(divers);
  const auto infos = TServiceInvocable::CreerService<TServiceInternetInfosDiverses>(
      FEcole.FListe, *FEcole.FImage.Ruz, FEcole.Base());
  uint32_t actualite = 0;
  infos->Creer(predefinie, 0, "Kermesse", "", "", Aucune, 0, 0, 0, true, "", 0, GIA_Administratif,
               0, actualite);

  EXPECT_THROW(FService->ModifierNom(predefinie, "Autres"), Exception);
  EXPECT_THROW(FService->ModifierPubliee(predefinie, false), Exception);
  EXPECT_THROW(FService->Supprimer(predefinie), Exception);
  ASSERT_TRUE(Categories().ArticleExiste(predefinie));
  EXPECT_EQ(Categories().Donnees(predefinie).Nom, "Divers");
  EXPECT_TRUE(Categories().Donnees(predefinie).Publiee);
  // The refusal must leave the news untouched too; one raised only after the news had been removed
  // would show here.
  EXPECT_TRUE(FEcole.FEssai.Table<TXiInternetInfosDiverses>().ArticleExiste(actualite));

  // The same three operations succeed on the school's own category, so the refusals above come
  // from the origin and not from the operations.
  FService->ModifierNom(FCategorie, "Sorties scolaires");
  FService->ModifierPubliee(FCategorie, false);
  EXPECT_EQ(Categories().Donnees(FCategorie).Nom, "Sorties scolaires");
  EXPECT_FALSE(Categories().Donnees(FCategorie).Publiee);
  FService->Supprimer(FCategorie);
  EXPECT_FALSE(Categories().ArticleExiste(FCategorie));
}

}  // namespace
}  // namespace calvane
