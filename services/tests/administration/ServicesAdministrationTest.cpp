// The postal-mail and identity-service account services of a school base.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "foundation/erreurs/Resultat.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "foundation/objet/QSFactoryGUID.h"
#include "foundation/utilisateurs/XiServeurs.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/administration/ImplServiceCP_LiveEdu.h"
#include "services/administration/ImplServiceCP_Maileva.h"
#include "shared/application/PersistanceParametresApplicatif.h"
#include "storage/bases/CvlRuzBaseServeurHttp.h"
#include "storage/demarrage/DemarrageStockageScolaire.h"
#include "storage/tables/InstanciateursTablesMrv.h"

namespace calvane {
namespace {

namespace fs = std::filesystem;

// Checks two account services, first by their invocable interface and then by their effects on a
// real school base and a temporary folder. The interface test needs no base: it pins method order
// and interface identifiers. The fixture builds the base, its storage image and the application
// parameters, then the two services on top of them. The postal service is judged by the files it
// leaves on disk, the identity service by the rows of the TXiLiveEdu table.
TEST(ServicesAdministration, TheMethodListsKeepTheirSlots) {
  struct Cas {
    const TTableServiceInvocable& Table;
    std::vector<std::string> Methodes;
  };
  const Cas cas[] = {
      {IServiceMailevaCP::Table(),
       {"Envoyer", "ModifierIdentifiants", "GetIdentifiants", "IdentifiantsSaisis"}},
      {IServiceLiveEdu::Table(),
       {"Creer", "ModifierSurSuccesCreation", "ModifierSurEchecCreation", "ModifierEmail",
        "ModifierMotDePasse"}},
  };
  for (const Cas& c : cas) {
    // Three slots come before the service's own methods, so Envoyer is at index 3 and
    // IdentifiantsSaisis at 6, in a table of 7. A wrong size stops the test here, before the loop
    // indexes past the end.
    ASSERT_EQ(c.Table.Methodes.size(), 3 + c.Methodes.size()) << c.Table.Nom;
    for (size_t i = 0; i < c.Methodes.size(); ++i)
      EXPECT_EQ(c.Table.Methodes[3 + i].Nom, c.Methodes[i]) << c.Table.Nom;
  }
  EXPECT_EQ(IServiceMailevaCP::IID, TGUID::Depuis("{1203E42E-A6E2-4BA1-8056-EFA0448C339E}"));
  EXPECT_EQ(IServiceLiveEdu::IID, TGUID::Depuis("{F22501D4-FC89-4685-B4D1-AE613E5A7BC7}"));
}

// A school base of the server, a temporary data folder and application parameters there.
class ServicesAdministrationBase : public ::testing::Test {
 protected:
  // Runs once for the suite, before any SetUp creates a base.
  static void SetUpTestSuite() { EnregistrerStockageScolaire(); }
  void SetUp() override {
    // A new GUID in the folder name keeps tests running at the same time out of each other's
    // files.
    FDossier = fs::temp_directory_path() / ("administration_" + TQSFactoryGUID::CreateGUIDHexa());
    fs::create_directories(FDossier / "verrous");
    FBase = CreerBaseXi<TBaseXiMrv>();
    FImage = CreerPossede<TCvlRuzBaseServeurHttp>(*FBase, TypeVersion{24, 0, 0, 0},
                                                  InstanciateursTablesMrv(),
                                                  TContexteAcceptationFichierMrv{});
    // The image is instantiated for its version before the services below are given the base and
    // its tables.
    FImage->InstancierPourVersion(TypeVersion{24, 0, 0, 0}, false);
    FParametres = Creer<TPersistanceParametresApplicatif>((FDossier / "config.xcfg").string(),
                                                          nullptr, (FDossier / "verrous").string());
    // The service receives a function that returns the parameters, not the parameters themselves.
    // The lambda captures this, so the service must not be called once the fixture is gone.
    FMaileva = Creer<TServiceMailevaCP>(FListe, *FBase, FDossier.string(), [this] {
      return TRef<IPersistanceParametresApplicatif>(FParametres);
    });
    FLiveEdu = Creer<TServiceLiveEdu>(FListe, TableDeBase<TXiLiveEdu>(*FBase), *FBase);
  }
  // Takes things down in the reverse order of their construction: the services refer to the base,
  // so they are released before the image, and the folder goes last. FBase itself is destroyed
  // with the fixture's members.
  void TearDown() override {
    FMaileva = nullptr;
    FLiveEdu = nullptr;
    FImage.reset();
    fs::remove_all(FDossier);
  }
  // Reads the parameters file from disk, so the tests see what was really saved. A file that does
  // not exist gives an empty string.
  std::string Fichier() {
    std::ifstream flux(FDossier / "config.xcfg");
    return {std::istreambuf_iterator<char>(flux), {}};
  }

  fs::path FDossier;
  // Declared before what is built on it: members are destroyed in reverse order, so the base
  // outlives the image, the parameters and the services.
  std::unique_ptr<TBaseXiMrv> FBase;
  std::unique_ptr<TCvlRuzBaseServeurHttp> FImage;
  TListeProxiesServicesInvocables FListe;
  TRef<TPersistanceParametresApplicatif> FParametres;
  TRef<TServiceMailevaCP> FMaileva;
  TRef<TServiceLiveEdu> FLiveEdu;
};

// Each batch is a file of its own, named by a new GUID, in the base's folder; a name that is
// not a plain folder name writes nothing.
TEST_F(ServicesAdministrationBase, BatchesLandInTheBasesFolderOnly) {
  const std::vector<uint8_t> lot = {'L', 'O', 'T'};
  EXPECT_TRUE(FMaileva->Envoyer(lot, "Lycee"));
  EXPECT_TRUE(FMaileva->Envoyer(lot, "Lycee"));
  std::vector<fs::path> fichiers;
  // Directory order is unspecified, so the checks below require the two names to differ and the
  // content to be right, without tying a file to a call.
  for (const auto& entree : fs::directory_iterator(FDossier / "Maileva" / "Lycee"))
    fichiers.push_back(entree.path());
  ASSERT_EQ(fichiers.size(), 2u);
  EXPECT_NE(fichiers[0].filename(), fichiers[1].filename());
  std::ifstream flux(fichiers[0], std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(flux), {}), "LOT");
  // Covers the parent folder, both kinds of separator, the current folder and an empty name.
  for (const char* nom : {"..", "../autre", "a/b", "a\\b", ".", ""})
    EXPECT_FALSE(FMaileva->Envoyer(lot, nom)) << nom;
  // Counts through all levels under Maileva, so a subfolder created for a name such as a/b would
  // be seen as well.
  size_t tous = 0;
  for (const auto& entree : fs::recursive_directory_iterator(FDossier / "Maileva"))
    if (entree.is_regular_file()) ++tous;
  EXPECT_EQ(tous, 2u);
}

// The account is kept enciphered; without a password there is no "pass" and the account is
// not complete.
TEST_F(ServicesAdministrationBase, ThePostalAccountKeepsOnlyTheEncipheredPassword) {
  // Starts non-empty so that the check shows GetIdentifiants clearing it when no account has been
  // stored.
  std::string login = "x";
  TypeMotDePasseChiffre motDePasse;
  FMaileva->GetIdentifiants(login, motDePasse);
  EXPECT_EQ(login, "");
  EXPECT_TRUE(motDePasse.FValeurChiffree.empty());

  TypeMotDePasseChiffre secret;
  secret.Creer("Secret123");
  FMaileva->ModifierIdentifiants("lycee.essai", secret);
  EXPECT_TRUE(FMaileva->IdentifiantsSaisis());
  FMaileva->GetIdentifiants(login, motDePasse);
  EXPECT_EQ(login, "lycee.essai");
  EXPECT_TRUE(motDePasse.MemeValeurQue(secret));
  // The file is read right after the call, so the account must already be on disk by then, with
  // the plain password nowhere in it.
  EXPECT_EQ(Fichier().find("Secret123"), std::string::npos);
  EXPECT_NE(Fichier().find("<pass>" + secret.EnChaine() + "</pass>"), std::string::npos);

  // Saving the same login with an empty password removes the earlier pass element instead of
  // leaving the old one, while the ParamsMaileva block stays.
  FMaileva->ModifierIdentifiants("lycee.essai", TypeMotDePasseChiffre{});
  EXPECT_FALSE(FMaileva->IdentifiantsSaisis());
  EXPECT_EQ(Fichier().find("<pass>"), std::string::npos);
  EXPECT_NE(Fichier().find("ParamsMaileva VERSION=\"1\""), std::string::npos) << Fichier();
}

TEST_F(ServicesAdministrationBase, AnIdentityAccountGoesFromItsRequestToItsOutcome) {
  TypeMotDePasseChiffre secret;
  secret.Creer("Secret123");
  uint32_t numero = 0;
  FLiveEdu->Creer("eleve@ent.test", secret, numero);
  // A reference to the live table: each check below sees the row as the last service call left it.
  auto& comptes = TableDeBase<TXiLiveEdu>(*FBase);
  ASSERT_TRUE(comptes.ArticleExiste(numero));
  EXPECT_EQ(comptes.Donnees(numero).Etat, ELE_DemandeCreation);
  EXPECT_TRUE(comptes.Donnees(numero).MotDePasse.MemeValeurQue(secret));

  // The null return means there is no result to report; the change shows in the row's state.
  EXPECT_EQ(FLiveEdu->ModifierSurSuccesCreation(numero, "{GUID}"), nullptr);
  EXPECT_EQ(comptes.Donnees(numero).Etat, ELE_Normal);
  // A failure report keeps the address and the GUID.
  FLiveEdu->ModifierSurEchecCreation(numero, "refusé");
  EXPECT_EQ(comptes.Donnees(numero).Etat, ELE_EchecCreation);
  EXPECT_EQ(comptes.Donnees(numero).Details, "refusé");
  EXPECT_EQ(comptes.Donnees(numero).Guid, "{GUID}");
  EXPECT_EQ(comptes.Donnees(numero).Email, "eleve@ent.test");
  FLiveEdu->ModifierEmail(numero, "autre@ent.test");
  EXPECT_EQ(comptes.Donnees(numero).Email, "autre@ent.test");
  // Only one account was created, so numero + 100 matches no row, and the call raises instead of
  // adding one.
  EXPECT_THROW(FLiveEdu->ModifierEmail(numero + 100, "x@ent.test"), std::exception);
}

}  // namespace
}  // namespace calvane
