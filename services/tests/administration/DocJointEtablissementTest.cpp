// The school's attached documents, their external files and their links from the web news.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "foundation/base/ServiceDeBase.h"
#include "foundation/objet/QSFactoryGUID.h"
#include "foundation/xi/CustomXi.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/etablissements/TableMrv_DocJointEtablissement.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/internet/TablesMrv_InternetActualites.h"
#include "schooldata/internet/TablesMrv_InternetAgenda.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/administration/ImplServiceMrv_DocJointEtablissement.h"
#include "services/administration/ImplServiceMrv_InternetRelationDocJointEtablissement.h"
#include "services/fichiers/ImplServiceCP_FichierExterne.h"
#include "storage/bases/CvlRuzBaseServeurHttp.h"
#include "storage/demarrage/DemarrageStockageScolaire.h"
#include "storage/tables/InstanciateursTablesMrv.h"
#include "storage/tests/ServicesBaseEssai.h"

namespace calvane {
namespace {

namespace fs = std::filesystem;

// A school base whose list holds the real external-file service (the documents' kind under a
// temporary folder), the link services and the document service.
class DocJointEtablissement : public ::testing::Test {
 protected:
  // Registration is done once for the whole suite, before the first base is built.
  static void SetUpTestSuite() { EnregistrerStockageScolaire(); }
  // The order matters: the storage image is built on the base, the tables are instantiated before
  // one is looked up, and the file and link services join the base's list before the document
  // service is created.
  void SetUp() override {
    // A new GUID gives each test its own folder, so files left by another run or written by a
    // parallel one cannot be mistaken for this test's files.
    FDossier = fs::temp_directory_path() / ("docjoint_" + TQSFactoryGUID::CreateGUIDHexa());
    FBase = CreerBaseXi<TBaseXiMrv>();
    FImage = CreerPossede<TCvlRuzBaseServeurHttp>(*FBase, TypeVersion{24, 0, 0, 0},
                                                  InstanciateursTablesMrv(),
                                                  TContexteAcceptationFichierMrv{});
    FImage->InstancierPourVersion(TypeVersion{24, 0, 0, 0}, false);
    // The documents' kind is declared with the temporary folder, so the real file service writes
    // there and TearDown can remove everything at once.
    auto& fichiers = TableDeBase<TXiFichierExterne>(*FBase);
    fichiers.DeclarerGenre({TServiceDocJointEtablissement::kGenreFichier,
                            FDossier.string(),
                            "DocJointEtablissement",
                            {}});
    FServices = std::make_unique<essai::TServicesBaseEssai>(*FBase);
    FServices->Ajouter<IServiceFichierExterne>(
        Creer<TServiceFichierExterne>(FListe, *FBase, fichiers, ""));
    FServices->Ajouter<IServiceInternetRelationActualiteDocJointEtablissement>(
        TServiceInvocable::CreerService<TServiceInternetRelationActualiteDocJointEtablissement>(
            FListe, *FImage, *FBase));
    FServices->Ajouter<IServiceInternetRelationEvenementDocJointEtablissement>(
        TServiceInvocable::CreerService<TServiceInternetRelationEvenementDocJointEtablissement>(
            FListe, *FImage, *FBase));
    FService = Creer<TServiceDocJointEtablissement>(FListe, *FImage, *FBase);
  }
  // Teardown runs against the order of SetUp: the document service goes first, then the service
  // list, then the image they were built on. The folder is removed last, once the services are
  // released. The base goes with the fixture's members.
  void TearDown() override {
    FService = nullptr;
    FServices.reset();
    FImage.reset();
    fs::remove_all(FDossier);
  }
  TXiDocJointEtablissement& Documents() { return TableDeBase<TXiDocJointEtablissement>(*FBase); }
  TXiFichierExterne& Fichiers() { return TableDeBase<TXiFichierExterne>(*FBase); }
  // The folder is asked of the file table instead of being built from FDossier, so the tests look
  // where the table says the files of this kind are.
  fs::path Chemin(const std::string& ANom) {
    return fs::path(Fichiers().GetRepertoireRacine(TServiceDocJointEtablissement::kGenreFichier)) /
           ANom;
  }
  // A missing file reads as an empty text, so comparing with a content that is not empty also
  // proves that the file exists. Binary mode keeps the bytes unchanged.
  std::string Lire(const std::string& ANom) {
    std::ifstream flux(Chemin(ANom), std::ios::binary);
    return {std::istreambuf_iterator<char>(flux), {}};
  }
  // Returns the new document's number. A refusal by the service passes through as an exception,
  // which the tests on duplicate labels rely on.
  uint32_t PieceJointe(const std::string& AAdresse, const std::string& ALibelle,
                       const std::string& AContenu) {
    uint32_t numero = 0;
    FService->CreerPieceJointe(AAdresse, ALibelle,
                               std::vector<uint8_t>(AContenu.begin(), AContenu.end()), numero);
    return numero;
  }

  fs::path FDossier;
  // FBase is declared ahead of the image and the services, so it is destroyed after them.
  std::unique_ptr<TBaseXiMrv> FBase;
  std::unique_ptr<TCvlRuzBaseServeurHttp> FImage;
  TListeProxiesServicesInvocables FListe;
  std::unique_ptr<essai::TServicesBaseEssai> FServices;
  TRef<TServiceDocJointEtablissement> FService;
};

// The label names the file; without a physical address the label stands for it. A second
// document of the same label (whatever its case) is refused and leaves the first one's file.
TEST_F(DocJointEtablissement, ADocumentsFileIsNamedByItsLabelAndKeptApartFromAnother) {
  // The physical address is empty here, so the label has to appear in AdressePhysique as well.
  const uint32_t numero = PieceJointe("", "Règlement.pdf", "version 1");
  const TypeLienExterne& lien = Documents().Donnees(numero).LienExterne;
  EXPECT_EQ(lien.NatureDocument, DJ_Fichier);
  EXPECT_EQ(lien.AdressePhysique, "Règlement.pdf");
  EXPECT_EQ(Lire("Règlement.pdf"), "version 1");
  // The first attempt differs from the existing label only by case, accented letter included, and
  // the second is identical. Both give another address, so the label alone must cause the refusal.
  EXPECT_THROW(PieceJointe("C:\\autre.pdf", "RÈGLEMENT.pdf", "autre"), std::exception);
  EXPECT_THROW(PieceJointe("C:\\autre.pdf", "Règlement.pdf", "autre"), std::exception);
  EXPECT_EQ(Documents().NombreArticles(), 1u);
  // The file table is counted too, since a refused document must not leave a file row behind.
  EXPECT_EQ(Fichiers().NombreArticles(), 1u);
  EXPECT_EQ(Lire("Règlement.pdf"), "version 1");

  std::vector<uint8_t> recu;
  // A null result stands for success here, with the content delivered in recu.
  EXPECT_EQ(FService->RecupererSurLeClient(numero, recu), nullptr);
  EXPECT_EQ(std::string(recu.begin(), recu.end()), "version 1");
}

TEST_F(DocJointEtablissement, ARenamedDocumentTakesItsFileAlong) {
  const uint32_t numero = PieceJointe("C:\\docs\\menu.pdf", "Menu.pdf", "menu");
  // Only the label is passed, so the move of the file on disk has to follow from the change of
  // label.
  FService->ModifierLibellePublie(numero, "Menus de mai.pdf");
  EXPECT_EQ(Documents().Donnees(numero).LienExterne.LibellePublie, "Menus de mai.pdf");
  EXPECT_EQ(Lire("Menus de mai.pdf"), "menu");
  EXPECT_FALSE(fs::exists(Chemin("Menu.pdf")));
  // A new content without a physical address takes the file's name.
  FService->Modifier(numero, "", {'n', 'e', 'u', 'f'});
  EXPECT_EQ(Lire("Menus de mai.pdf"), "neuf");
  EXPECT_EQ(Documents().Donnees(numero).LienExterne.AdressePhysique, "Menus de mai.pdf");
}

// A new content given inside a transaction that later fails: the rollback gives the document its
// old content back, readable through the service, under its row's size.
TEST_F(DocJointEtablissement, ANewContentRolledBackLeavesTheOldDocumentReadable) {
  const uint32_t numero = PieceJointe("", "Menu.pdf", "ancien menu");
  TRef<ITransactionBase> transaction;
  FBase->CreerTransaction(false, transaction);
  // Without a transaction the rollback below would have nothing to call, so the test stops here.
  ASSERT_TRUE(transaction);
  FService->Modifier(numero, "", {'n', 'e', 'u', 'f'});
  // The new content must already be on disk inside the transaction. This shows that the rollback
  // really restores the old file, and not just that a delayed write was dropped.
  EXPECT_EQ(Lire("Menu.pdf"), "neuf");
  transaction->Rollback();
  EXPECT_EQ(Lire("Menu.pdf"), "ancien menu");
  std::vector<uint8_t> recu;
  EXPECT_EQ(FService->RecupererSurLeClient(numero, recu), nullptr);
  EXPECT_EQ(std::string(recu.begin(), recu.end()), "ancien menu");
  // "ancien menu" is 11 bytes long and "neuf" is 4, so a size left over from the cancelled change
  // would show.
  EXPECT_EQ(Fichiers().Donnees(Documents().Donnees(numero).LienExterne.NumeroFichierExterne).Taille,
            11);
}

// Every operation on a document that is not there says so, and leaves the tables as they were.
TEST_F(DocJointEtablissement, AMissingDocumentIsReportedAsSuchByEveryOperation) {
  const uint32_t numero = PieceJointe("", "Horaires.pdf", "horaires");
  // One document exists, so the next number should be free; the assertion below checks it before
  // the number is used.
  const uint32_t absent = numero + 1;
  ASSERT_FALSE(Documents().ArticleExiste(absent));
  // Holding the calls as functions lets one loop run the same checks after each operation.
  struct TCas {
    const char* Operation;
    std::function<void()> Appel;
  };
  // The buffer is declared before the array because the last function captures it by reference.
  std::vector<uint8_t> recu;
  const TCas cas[] = {
      {"Modifier", [&] { FService->Modifier(absent, "", {'x'}); }},
      {"ModifierLibellePublie", [&] { FService->ModifierLibellePublie(absent, "Autre.pdf"); }},
      {"Supprimer", [&] { FService->Supprimer(absent); }},
      {"RecupererSurLeClient", [&] { FService->RecupererSurLeClient(absent, recu); }},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Operation);
    // The exact exception type is expected, so a failure for some other reason does not pass. The
    // checks after it show that the one real document, its label and its file are unchanged.
    EXPECT_THROW(c.Appel(), EExceptionArticleInexistant);
    EXPECT_EQ(Documents().NombreArticles(), 1u);
    EXPECT_EQ(Fichiers().NombreArticles(), 1u);
    EXPECT_EQ(Documents().Donnees(numero).LienExterne.LibellePublie, "Horaires.pdf");
    EXPECT_EQ(Lire("Horaires.pdf"), "horaires");
  }
}

// Deleting a document takes its news links and its file; a link to an address has no file
// and is deleted too; a missing document is reported in the array's result, which names a
// deletion.
TEST_F(DocJointEtablissement, DeletionTakesTheLinksAndTheFileAndSkipsAnAddress) {
  const uint32_t fichier = PieceJointe("", "Sortie.pdf", "sortie");
  auto& liens = TableDeBase<TXiInternetRelationActualiteDocJointEtablissement>(*FBase);
  auto& categories = TableDeBase<TXiInternetCategorie>(*FBase);
  // The category is created before the news item, which needs its number, and the link comes last
  // because it joins the document to the news item.
  TypeInternetCategorie categorie = categories.NouvelArticle();
  categorie.Nom = "Vie du lycée";
  auto& actualites = TableDeBase<TXiInternetInfosDiverses>(*FBase);
  TypeInternetInfosDiverses info = actualites.NouvelArticle();
  info.NumeroCategorie = categories.Creer(categorie);
  const uint32_t actualite = actualites.Creer(info);
  liens.Creer(TypeInternetRelationActualiteDocJointEtablissement{0, fichier, actualite});
  ASSERT_EQ(liens.NombreArticles(), 1u);
  TypeLienExterne adresse;
  adresse.NatureDocument = DJ_URL;
  adresse.LibellePublie = "Site";
  adresse.AdressePhysique = "https://lycee.test";
  uint32_t url = 0;
  // An address goes through Creer, which takes no content, so this document has no external file.
  // The deletion must cope with that.
  FService->Creer(adresse, url);

  // The missing number stands between two real documents. Finding no document left afterwards
  // proves that the deletion went on past the error.
  const std::vector<uint32_t> tableau = {fichier, 999, url};
  const TRef<IResultat> resultat = FService->SupprimerTableau(tableau, OOT_ContinuerSiErreur);
  ASSERT_NE(resultat, nullptr);
  EXPECT_TRUE(resultat->EstErreur());
  EXPECT_EQ(resultat->GetMessage(), "Erreur(s) lors de la suppression d'un tableau d'articles");
  EXPECT_EQ(ArticlesEnErreurDeResultat(resultat), std::vector<uint32_t>{999});
  EXPECT_EQ(Documents().NombreArticles(), 0u);
  // The link was not in the array given, so its disappearance comes from the deletion of its
  // document.
  EXPECT_EQ(liens.NombreArticles(), 0u);
  EXPECT_EQ(Fichiers().NombreArticles(), 0u);
  // Both the file's row and the file on disk must be gone, since either could remain without the
  // other.
  EXPECT_FALSE(fs::exists(Chemin("Sortie.pdf")));
}

// The news and events links' array deletions answer a partial deletion: the live link goes,
// a missing one is the element in error, and the message names a deletion.
TEST_F(DocJointEtablissement, TheLinksArrayDeletionsAnswerAPartialDeletion) {
  const uint32_t fichier = PieceJointe("", "Menu.pdf", "menu");
  auto& categories = TableDeBase<TXiInternetCategorie>(*FBase);
  TypeInternetCategorie categorie = categories.NouvelArticle();
  categorie.Nom = "Cantine";
  auto& actualites = TableDeBase<TXiInternetInfosDiverses>(*FBase);
  TypeInternetInfosDiverses info = actualites.NouvelArticle();
  info.NumeroCategorie = categories.Creer(categorie);
  const uint32_t actualite = actualites.Creer(info);
  auto& evenements = TableDeBase<TXiInternetEvenement>(*FBase);
  TypeInternetEvenement evenement = evenements.NouvelArticle();
  evenement.Titre = "Portes ouvertes";
  const uint32_t numeroEvenement = evenements.Creer(evenement);
  auto& liensActualites = TableDeBase<TXiInternetRelationActualiteDocJointEtablissement>(*FBase);
  auto& liensEvenements = TableDeBase<TXiInternetRelationEvenementDocJointEtablissement>(*FBase);
  const uint32_t lienActualite = liensActualites.Creer(
      TypeInternetRelationActualiteDocJointEtablissement{0, fichier, actualite});
  const uint32_t lienEvenement = liensEvenements.Creer(
      TypeInternetRelationEvenementDocJointEtablissement{0, fichier, numeroEvenement});
  // Table is held through a base type shared by the two link tables, so one loop can check that
  // the link is gone from either.
  struct TCas {
    const char* Nom;
    std::function<TRef<IResultat>(const std::vector<uint32_t>&)> Supprimer;
    TXiClientServeur_& Table;
    uint32_t Lien;
  };
  // The services are looked up by interface in the base's list, where SetUp added them, as other
  // code of the program would find them.
  const auto actu =
      ServiceDeBase<IServiceInternetRelationActualiteDocJointEtablissement>(FBase.get());
  const auto even =
      ServiceDeBase<IServiceInternetRelationEvenementDocJointEtablissement>(FBase.get());
  // The functions below call through both references, so the test stops here if either service was
  // not found.
  ASSERT_TRUE(actu && even);
  const TCas cas[] = {
      {"actualités",
       [&](const std::vector<uint32_t>& ALiens) {
         return actu->SupprimerTableau(ALiens, OOT_ContinuerSiErreur);
       },
       liensActualites, lienActualite},
      {"événements",
       [&](const std::vector<uint32_t>& ALiens) {
         return even->SupprimerTableau(ALiens, OOT_ContinuerSiErreur);
       },
       liensEvenements, lienEvenement},
  };
  for (const TCas& unCas : cas) {
    SCOPED_TRACE(unCas.Nom);
    // The live link comes first and the missing number second, so the result must be an error that
    // names only 999 while the real deletion still holds.
    const TRef<IResultat> resultat = unCas.Supprimer({unCas.Lien, 999});
    ASSERT_NE(resultat, nullptr);
    EXPECT_TRUE(resultat->EstErreur());
    EXPECT_EQ(resultat->GetMessage(), "Erreur(s) lors de la suppression d'un tableau d'articles");
    EXPECT_EQ(ArticlesEnErreurDeResultat(resultat), std::vector<uint32_t>{999});
    EXPECT_FALSE(unCas.Table.ArticleExiste(unCas.Lien));
  }
}

}  // namespace
}  // namespace calvane
