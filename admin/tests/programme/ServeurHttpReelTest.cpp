// The administration program's managers beside a real web server and the data-server
// stand-in, each a process of its own.

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <regex>

#include "admin/pages/FrameJournalEvenementsAS.h"
#include "admin/pages/FrameParametresSecuriteAS.h"
#include "admin/serveurs/EnregistrementCanalAdministration.h"
#include "admin/serveurs/GestionServeurAdministreServeurHttpCalvane.h"
#include "admin/serveurs/GestionServeursAdministres.h"
#include "admin/tests/ApplicationAdminEssai.h"
#include "admin/verrouillage/VerrouillageAdminAS.h"
#include "foundation/erreurs/ExceptionSerialisable.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "platform/processus/ProgrammeLance.h"
#include "platform/tests/ProgrammePlaceEssai.h"
#include "shared/administration/I_MessagesServeur.h"
#include "shared/administration/I_NotificationsProgression.h"
#include "shared/administration/I_NotifieurCSMiseAJour.h"
#include "shared/administration/I_ServiceASAuthentification.h"
#include "shared/administration/I_ServiceASSecuriteHttp.h"
#include "shared/administration/I_ServiceAdministrationApplicatifServeur.h"
#include "shared/application/ImplInformationApplicationCustomMrv.h"
#include "shared/application/ListeServeursAdministresProduit.h"
#include "shared/tests/communication/CanalEssai.h"

namespace calvane {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Upper limit for each wait on a child process, so a program that never starts or never ends fails
// the test instead of blocking it.
constexpr auto KDelai = 60s;

// A data-server stand-in and a real web server, each a process of its own, and the program's
// list over them, its one manager connected.
class ServeurHttpReel : public testing::Test {
 protected:
  // Also runs when Lancer stopped halfway, hence the null check. The managers are let go while the
  // server process is still held by its member, and before the folders' variables are removed.
  ~ServeurHttpReel() override {
    if (FServeurs) FServeurs->Vider();
    for (const auto& [nom, valeur] : FEnvironnement) unsetenv(nom.c_str());
  }

  // AServeurHttp: the manager is of the web-server kind.
  void Lancer(bool AServeurHttp) {
    // Starts things in the order they depend on each other: the data server gives a port and a
    // version, these go into the web server's configuration, and only once that server has started
    // is the list loaded over it. A failed ASSERT leaves this function but not the test, so
    // callers check HasFatalFailure right after.
    const fs::path dossier = FEnv.Dossier();
    // Every path lies under the test's own folder. The last two are set to empty so that values
    // inherited from the surrounding session do not reach the programs.
    FEnvironnement = {{"CALVANE_DOSSIER_DONNEES_PROGRAMME", (dossier / "donnees").string()},
                      {"CALVANE_DOSSIER_DONNEES_APPLICATION", (dossier / "etat").string()},
                      {"CALVANE_DOSSIER_CONFIG", (dossier / "config").string()},
                      {"CALVANE_RUN_DIR", (dossier / "run").string()},
                      {"CALVANE_SERVICE", ""},
                      {"NOTIFY_SOCKET", ""}};
    // Set in this process too, since the managers running here must look in the same folders as
    // the server, which gets the same list when it is launched.
    for (const auto& [nom, valeur] : FEnvironnement) setenv(nom.c_str(), valeur.c_str(), 1);
    EnregistrerCanalAdministration();

    // The journal goes to standard output, where Sortie collects it.
    FDonnees = std::make_unique<TProgrammeLance>(
        std::vector<std::string>{CALVANE_SERVEUR_DONNEES_ESSAI, "--base-demo", "--journal",
                                 "/dev/stdout"},
        std::vector<std::pair<std::string, std::string>>{});
    TProgrammeLance& donnees = *FDonnees;
    ASSERT_TRUE(donnees.AttendreSortie("\nVERSION ", KDelai)) << donnees.Sortie();
    std::smatch lu;
    // A named copy is needed: the match results point into this string and are read after the
    // search.
    const std::string entete = donnees.Sortie();
    ASSERT_TRUE(std::regex_search(entete, lu, std::regex("PORT ([0-9]+)\nVERSION ([0-9.]+)\n")))
        << entete;
    // With the output "PORT 4100" then "VERSION 24.0.5", the two groups give 4100 and 24.0.5.
    const std::string portDonnees = lu[1], version = lu[2];
    // The program in a folder of its own, its options beside it.
    fs::create_directories(dossier / "bin");
    const fs::path programme = dossier / "bin" / "ServeurHttpCalvane";
    essai::PlacerProgramme(CALVANE_PROGRAMME_SERVEUR, programme);
    // The temporary stream is flushed and closed at the end of the statement, so the file is
    // complete before the server is launched. The same holds for the configuration below.
    std::ofstream(dossier / "bin" / "Options CommunProduits_ServeurHttpCalvane_POD.xml")
        << "<Options><Boolean nom=\"autoriserlancementserveursansservicent\" "
           "val=\"-1\"/></Options>";
    fs::create_directories(dossier / "donnees" / "Serveurs" / "Admin");
    // Ties the two processes together: the root carries the version the data server announced, and
    // the port is the one it printed. The folder name Admin is the one passed to the program with
    // -Serveur.
    std::ofstream(dossier / "donnees" / "Serveurs" / "Admin" / "ServeurHttpCalvane.xcfg")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><ROOT VERSION=\"" << version
        << "\"><PARAMETRESSERVICENT VERSION=\"1\"><ADRESSEIPSERVEUR>127.0.0.1</ADRESSEIPSERVEUR>"
           "<PORTTCPSERVEUR>"
        << portDonnees << "</PORTTCPSERVEUR></PARAMETRESSERVICENT></ROOT>";
    // Derived from the process number to keep test programs running side by side apart, within
    // 21000 to 40999. Process 54321 gives 21000 + 14321 = 35321.
    const std::string portConsole = std::to_string(21000 + ::getpid() % 20000);
    FServeur = std::make_unique<TProgrammeLance>(
        std::vector<std::string>{programme.string(), "-Serveur", "Admin", "-Port", portConsole},
        FEnvironnement);
    TProgrammeLance& serveur = *FServeur;
    ASSERT_TRUE(serveur.AttendreSortie("Serveur démarré", KDelai)) << serveur.Sortie();

    const TRef<IInformationApplication> information =
        Creer<TInformationApplicationCV>(TypeVersion{}, GA_ADMINSERVEURHTTP);
    // The list calls this function for a server it finds and takes ownership of the manager
    // returned. AServeurHttp decides between the web-server manager and the plain one, and both
    // share the same lock.
    FServeurs = std::make_unique<TGestionServeursAdministres>(
        OuvrirListeServeursAdministres(*information), information->Version(),
        [this, AServeurHttp](const std::string& ANomTube, const std::string& AGUID) {
          const TRef<IVerrouillageAdministrationAuthentification> verrou(FVerrou.get());
          std::unique_ptr<TGestionServeurAdministre> gestion =
              AServeurHttp ? std::make_unique<TGestionServeurAdministreServeurHttpCalvane>(
                                 ANomTube, AGUID, verrou)
                           : std::make_unique<TGestionServeurAdministre>(ANomTube, AGUID, verrou);
          // Notes that a password was asked for and refuses to give one, so a test can tell an
          // unlocking without dialog from one that needed it.
          gestion->SetSaisieMotDePasse([this](const std::string&, std::string&) {
            FDialogue = true;
            return false;
          });
          return gestion;
        },
        2147483647);
    // The lock and the list refer to each other, so the lock learns of the list before loading
    // creates managers that use that lock.
    FVerrou->SetListe(FServeurs.get());
    FServeurs->Charger();
    ASSERT_EQ(FServeurs->GetServeurs().size(), 1u) << serveur.Sortie();
    // Borrowed from the list: the pointer must not be used once Vider has run.
    FGestion = FServeurs->GetServeurs().front();
    FVerrou->SetServeurCourant(FGestion);
    // The connection is made while events are pumped, so the state is polled until it leaves
    // ESA_Eteint rather than read once.
    ASSERT_TRUE(FEnv.Pomper([this] { return FGestion->GetEtat() != ESA_Eteint; }))
        << serveur.Sortie();
  }

  // The server ends by itself once asked, with code 0.
  void Arreter() {
    // Managers go first, while their server still runs. This makes Arreter the last step of a
    // test, after anything that refers to a manager has been destroyed.
    FServeurs->Vider();
    FServeur->Terminer();
    const std::optional<int> code = FServeur->AttendreFin(KDelai);
    // Without a value the server did not end within the delay, and the next line would read an
    // empty optional.
    ASSERT_TRUE(code) << FServeur->Sortie();
    EXPECT_EQ(*code, 0) << FServeur->Sortie();
  }

  // Members are destroyed from last to first: the list, the lock, the web server, the data server,
  // then this environment whose folder they were using.
  TEnvironnementCanal FEnv;
  std::vector<std::pair<std::string, std::string>> FEnvironnement;
  std::unique_ptr<TProgrammeLance> FDonnees;
  std::unique_ptr<TProgrammeLance> FServeur;
  TRef<TVerrouillageAdminAS> FVerrou = Creer<TVerrouillageAdminAS>();
  bool FDialogue = false;
  std::unique_ptr<TGestionServeursAdministres> FServeurs;
  TGestionServeurAdministre* FGestion = nullptr;
};

TEST_F(ServeurHttpReel, IsFoundConnectedUnlockedWithoutDialogRelabelledAndLocked) {
  Lancer(false);
  ASSERT_FALSE(HasFatalFailure());
  TGestionServeurAdministre& gestion = *FGestion;
  EXPECT_TRUE(gestion.EstVerrouille());
  EXPECT_FALSE(gestion.Nom().empty());

  // Must succeed although the password callback refuses; FDialogue staying false shows that the
  // callback was not even called.
  EXPECT_TRUE(gestion.AuthentifierSuperUtilisateur());
  EXPECT_FALSE(FDialogue);
  EXPECT_FALSE(gestion.EstVerrouille());
  ASSERT_TRUE(gestion.ModifierLibelles("Lycée Jean Moulin", "Salle serveur"));
  EXPECT_EQ(gestion.Nom(), "Lycée Jean Moulin");
  EXPECT_EQ(gestion.Descriptif(), "Salle serveur");

  FVerrou->Verrouiller();
  EXPECT_TRUE(gestion.EstVerrouille());
  const auto service = gestion.Proxy<IServiceAdministrationApplicatifServeur>();
  ASSERT_NE(service, nullptr);
  // Calls the service directly instead of going through ModifierLibelles, to show that the call
  // itself is refused once locked and that the refusal arrives here as an exception.
  EXPECT_THROW(service->AffecterLibelles("Autre", ""), Exception);
  // Forces a new reading, so the name compared next is not merely the one kept from before the
  // refused call.
  gestion.ForcerActualisation(true);
  EXPECT_EQ(gestion.Nom(), "Lycée Jean Moulin");

  Arreter();
}

TEST_F(ServeurHttpReel, PrivilegedAddressesAddedOnTheSecurityPageComeBackSorted) {
  // The page is made of Qt widgets, which need the application object first.
  essai::AssurerApplicationAdmin();
  Lancer(true);
  ASSERT_FALSE(HasFatalFailure());
  // The cast succeeds only for the web-server kind, hence Lancer(true) above.
  auto* gestion = dynamic_cast<TGestionServeurAdministreServeurHttpCalvane*>(FGestion);
  ASSERT_NE(gestion, nullptr);
  ASSERT_TRUE(gestion->AuthentifierSuperUtilisateur());
  std::unique_ptr<TFrameParametresSecuriteAS> page(
      TQSSkinFrame::Creer<TFrameParametresSecuriteAS>(nullptr, *gestion));
  // Given in descending order on purpose, so that the sorted result cannot be mistaken for the
  // order of entry.
  std::deque<std::string> saisies = {"192.168.0.9", "10.1.2.3"};
  // Replaces the input dialog: each edit takes the next address, and an exhausted queue answers
  // false, as a cancelled entry.
  page->SetSaisie([&](QWidget&, std::string& ATexte, int32_t) {
    if (saisies.empty()) return false;
    ATexte = saisies.front();
    saisies.pop_front();
    return true;
  });
  // Unpublished: the creation row is the second fixed row.
  page->EditerLigne(1);
  page->EditerLigne(1);
  const auto service = gestion->Proxy<IServiceASSecuriteHttp>();
  ASSERT_NE(service, nullptr);
  // Asked of the server itself, so it proves that the addresses were sent and not just shown on
  // the page.
  EXPECT_EQ(service->GetParametres().ListeIPAdressesPrivilegiees,
            (std::vector<std::string>{"10.1.2.3", "192.168.0.9"}));
  // The manager's data are refreshed before the page redraws from them; the page must then show
  // the server's order.
  gestion->SecuriteHttp().Actualiser();
  page->Actualiser();
  EXPECT_EQ(page->Adresses(), (std::vector<std::string>{"10.1.2.3", "192.168.0.9"}));
  // The page holds a reference to the manager, which Arreter releases, so the page goes first.
  page.reset();
  Arreter();
}

TEST_F(ServeurHttpReel, TheJournalPageShowsWhatTheServerWroteAtItsStart) {
  essai::AssurerApplicationAdmin();
  Lancer(true);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(FGestion->AuthentifierSuperUtilisateur());
  {
    // Lives in its own block so that it is destroyed before Arreter releases the manager it refers
    // to.
    TFrameJournalDesEvenementsAS page(nullptr, {"HIST"}, *FGestion);
    // Must stop here on an empty list, because back() below needs at least one row.
    ASSERT_FALSE(page.Lignes().empty());
    // The oldest event, last of the rows.
    EXPECT_EQ(page.Lignes().back().Message, "Redémarrage du serveur");
    EXPECT_EQ(page.Lignes().back().Categorie, "HIST");
    EXPECT_NE(page.TexteCellule(0, static_cast<int32_t>(page.Lignes().size()) - 1), "???");
    EXPECT_EQ(page.LabelIndex().text(), "1");
  }
  Arreter();
}

// The caption of a real web server: the program's full name, then the server's year and
// version as its list entry gives them, without the product's name a second time.
TEST_F(ServeurHttpReel, TheCaptionIsTheProgramsNameThenTheServersYearAndVersion) {
  Lancer(true);
  ASSERT_FALSE(HasFatalFailure());
  const TRef<IInformationApplication> programme =
      Creer<TInformationApplicationCV>(TypeVersion{}, GA_ADMINSERVEURHTTP);
  // Registered just around GetTitre, which takes the program's name from the registry, and removed
  // at once so that other tests do not find it.
  TSingletonDictionnaireExtensions::AjouterExtension(IInformationApplication::IID,
                                                     TRef<IInterface>(programme.get()));
  const std::string titre = FGestion->GetTitre();
  TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
  const TRef<IInformationApplication> serveur = FGestion->InformationApplication();
  ASSERT_NE(serveur, nullptr);
  const std::string version = serveur->Version().EnChaine(".", 1);
  // An empty version would reduce the ending checked below to " - " and prove little.
  ASSERT_FALSE(version.empty());
  EXPECT_TRUE(titre.starts_with(programme->NomComplet() + " " + serveur->LibelleAnnee())) << titre;
  EXPECT_TRUE(titre.ends_with(" - " + version)) << titre;
  // The search starts after the program's full name, so the product's word may occur inside that
  // name but not in the server's part. If the name is 30 bytes long, looking begins at offset 30.
  EXPECT_EQ(titre.find(serveur->MotProduit(), programme->NomComplet().size()), std::string::npos)
      << titre;
  Arreter();
}

}  // namespace
}  // namespace calvane
