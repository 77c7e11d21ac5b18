// The pages of the machine's settings and the work of a request, over private tables.

#include <gtest/gtest.h>

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QTableWidget>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>

#include "admin/parametressysteme/FicheConfigAdminWindows.h"
#include "admin/parametressysteme/FrameConfigAdminWindows.h"
#include "admin/parametressysteme/ImportCertificats.h"
#include "admin/tests/ApplicationAdminEssai.h"
#include "admin/tests/MessagesEnregistres.h"
#include "admin/tests/PatiencesEnregistrees.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/texte/Hexa.h"
#include "platform/certificats/CertificatX509.h"
#include "platform/services/TableServices.h"
#include "shared/messages/I_MessageSimple.h"
#include "shared/systeme/ConfigAdminWindows.h"
#include "shared/systeme/ServiceControlManager.h"
#include "ui/controls/QSSkinCheckBox.h"
#include "ui/controls/QSbsSkinBoxCtrls.h"
#include "ui/controls/QSbsSkinCtrls.h"
#include "ui/controls/QSbsSkinTabs.h"

namespace calvane {
namespace {

namespace fs = std::filesystem;

// A machine of its own: program data (HTTP table, certificates, proxy), configuration and the
// service table in a fresh folder; the program's messages recorded.
class ConfigAdminWindows : public ::testing::Test {
 protected:
  // The fields declared below are built before this body runs, so FMessages and FPile can be used
  // here. The three variables are set before a test body builds its frame, so the tables the frame
  // reads and writes lie under FDossier.
  ConfigAdminWindows() {
    essai::AssurerApplicationAdmin();
    std::random_device alea;
    FDossier = fs::temp_directory_path() /
               ("calvane-caw-" + std::to_string(alea()) + std::to_string(alea()));
    fs::create_directories(FDossier);
    ::setenv("CALVANE_DOSSIER_DONNEES_PROGRAMME", (FDossier / "machine").c_str(), 1);
    ::setenv("CALVANE_DOSSIER_CONFIG", (FDossier / "config").c_str(), 1);
    ::setenv("CALVANE_TABLE_SERVICES", (FDossier / "services").c_str(), 1);
    // The recorder goes on the stack before the stack is registered, so code that looks up
    // IPileGestionMessageSimple finds a handler in it and its texts end in FMessages.
    FPile->Empiler(TRef<IGestionMessageSimple>(FMessages.get()));
    TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID,
                                                       TRef<IInterface>(FPile.get()));
  }
  // The order matters: the services are stopped and removed while CALVANE_TABLE_SERVICES still
  // names the private table, then the variables go, then the folder. The message extension is
  // registered for the whole process, so it is withdrawn for the next test to register its own.
  ~ConfigAdminWindows() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
    // Some tests leave a service whose program sleeps 30 seconds; it is stopped before its entry
    // is deleted, as the entry is what leads to it.
    for (const TypeEntreeService& service : TTableServices().Lister()) {
      TTableServices().Arreter(service.Ident);
      TTableServices().Supprimer(service.Ident);
    }
    ::unsetenv("CALVANE_DOSSIER_DONNEES_PROGRAMME");
    ::unsetenv("CALVANE_DOSSIER_CONFIG");
    ::unsetenv("CALVANE_TABLE_SERVICES");
    // With an error code the removal cannot throw for a file it fails to delete; an exception
    // leaving a destructor would end the whole test program.
    std::error_code erreur;
    fs::remove_all(FDossier, erreur);
  }

  // The rights are those the test states, not those of the account running it. FAttente is taken
  // as it stands at this call, so a test that replaces it must do so first.
  TypeEnvironnementConfigAdminWindows Environnement(bool AAdministrateur) {
    TypeEnvironnementConfigAdminWindows environnement;
    environnement.EstAdministrateur = AAdministrateur;
    environnement.Attente = FAttente;
    return environnement;
  }
  // The messages deferred by the frame, shown.
  static void TraiterEvenements() { QApplication::processEvents(); }

  fs::path FDossier;
  // Waiting does nothing by default, whatever length is asked, so a test that reaches a time-out
  // does not sit through real delays.
  TServiceControlManager::TypeAttente FAttente = [](uint32_t) {};
  const TRef<TMessagesEnregistres> FMessages = Creer<TMessagesEnregistres>();
  const TRef<TPileGestionMessageSimple> FPile = Creer<TPileGestionMessageSimple>();
};

using Messages = std::vector<std::string>;

TEST_F(ConfigAdminWindows, ARequestedPrefixIsReservedForTheUsersOnce) {
  TFrameConfigAdminWindows frame(nullptr, Environnement(true));
  TypeParamConfigAdminWindows requete;
  requete.Affichages = {cawServeurHttp};
  requete.UrlAReserver = "https://+:8443/calvane/";
  // The answer tells whether there is a page to show: true here, since the HTTP pages are asked
  // for, and false further down for requests that are only work to do.
  EXPECT_TRUE(frame.Appliquer(requete));
  TraiterEvenements();
  // Asserted rather than expected, because the next lines index the first element.
  ASSERT_EQ(frame.Reservations().size(), 1u);
  EXPECT_EQ(frame.Reservations()[0].PrefixeUrl, "https://+:8443/calvane/");
  EXPECT_EQ(frame.Reservations()[0].Sddl, "D:(A;;GX;;;BU)");
  // The HTTPS prefix gives its port to the bindings page.
  EXPECT_EQ(frame.EdPortTcp()->value(), 8443);
  EXPECT_EQ(FMessages->FMessages,
            Messages{"Le préfixe d'URL https://+:8443/calvane/ est maintenant réservé"});
  // A second request finds it.
  TFrameConfigAdminWindows autre(nullptr, Environnement(true));
  // A second frame over the same private table finds what the first one stored. The recorder keeps
  // the earlier message too, which is why only the last one is compared.
  autre.Appliquer(requete);
  TraiterEvenements();
  EXPECT_EQ(autre.Reservations().size(), 1u);
  EXPECT_EQ(FMessages->FMessages.back(),
            "Le préfixe d'URL https://+:8443/calvane/ est déjà réservé.");
}

TEST_F(ConfigAdminWindows, AUserWhoIsNoAdministratorOnlyReads) {
  TFrameConfigAdminWindows frame(nullptr, Environnement(false));
  TypeParamConfigAdminWindows requete;
  requete.Affichages = {cawServeurHttp};
  requete.UrlAReserver = "http://+:80/calvane/";
  // True although nothing gets reserved: the answer is about showing a page, not about the request
  // being carried out.
  EXPECT_TRUE(frame.Appliquer(requete));
  TraiterEvenements();
  EXPECT_TRUE(frame.Reservations().empty());
  // The whole list is compared, so the notice must come alone: no message about the prefix that
  // was not reserved may go with it.
  EXPECT_EQ(FMessages->FMessages,
            Messages{"Il faut être administrateur Windows pour modifier ces paramètres, vous ne "
                     "pourrez que les consulter."});
  EXPECT_FALSE(frame.BtnCreerLiaisons()->isEnabled());
  EXPECT_FALSE(frame.EdPortTcp()->isEnabled());
  EXPECT_FALSE(frame.BtnModifierConfigWinHttp()->isEnabled());
  // No creation row: the list holds the reservations only.
  EXPECT_EQ(frame.ListeReservations()->rowCount(), 0);
}

// The HTTP table out of this account's reach: a request for the reservations alone hides them,
// says why, and leaves no page to show (nor the read-only notice after it).
TEST_F(ConfigAdminWindows, ReservationsOutOfReachLeaveNoPageToShow) {
  TypeEnvironnementConfigAdminWindows environnement = Environnement(false);
  // A path that goes through a plain file cannot be opened by whatever account runs the test, root
  // included, whereas permission bits would not stop root.
  std::ofstream(FDossier / "fichier") << "pas un dossier";
  environnement.FichierConfigHttp = (FDossier / "fichier" / "configuration-http.reg").string();
  TFrameConfigAdminWindows frame(nullptr, environnement);
  TypeParamConfigAdminWindows requete;
  requete.Affichages = {cawServeurHttp};
  EXPECT_FALSE(frame.Appliquer(requete));
  TraiterEvenements();
  EXPECT_EQ(FMessages->FMessages,
            Messages{"Il faut être administrateur Windows pour modifier les réservations d'URL."});
  EXPECT_FALSE(frame.OngletReservations()->TabVisible);
}

TEST_F(ConfigAdminWindows, AProxyOfAUserWhoIsNoAdministratorIsOnlyTold) {
  TFrameConfigAdminWindows frame(nullptr, Environnement(false));
  TypeParamConfigAdminWindows requete;
  requete.Affichages = {cawProxyWinhttp};
  // Kind 3 goes with a named proxy; the next test shows kind 1 for direct access. The last text is
  // the list of addresses that bypass the proxy, empty here.
  requete.InfoProxyHttp = {3, "proxy:3128", ""};
  EXPECT_TRUE(frame.Appliquer(requete));
  TraiterEvenements();
  // The read-only notice deferred after it is dropped.
  ASSERT_EQ(FMessages->FMessages.size(), 1u);
  EXPECT_TRUE(FMessages->FMessages[0].starts_with(
      "Il faut être administrateur Windows pour que les paramètres de proxy HTTP"));
  // The settings are read back from storage and not from the frame: kind 0 shows that the 3 of the
  // request was never written.
  TypeInfoProxyHttp lu;
  LireProxyWinHttp(lu);
  EXPECT_EQ(lu.GenreConfig, 0u);
}

TEST_F(ConfigAdminWindows, AnAdministratorsProxyIsStoredAndShown) {
  TFrameConfigAdminWindows frame(nullptr, Environnement(true));
  TypeParamConfigAdminWindows requete;
  requete.Affichages = {cawProxyWinhttp};
  requete.InfoProxyHttp = {3, "proxy:3128", "*.local"};
  EXPECT_TRUE(frame.Appliquer(requete));
  frame.Rafraichir();
  EXPECT_EQ(frame.EdWinHttpProxy()->text(), "proxy:3128");
  EXPECT_EQ(frame.EdWinHttpProxyBypass()->text(), "*.local");
  EXPECT_FALSE(frame.CbWinHttpAccesDirect()->Checked());
  // An empty proxy without direct access is refused; direct access needs none.
  frame.EdWinHttpProxy()->clear();
  // EXPECT_THROW looks at the type only, so the inner catch compares the text and throws again;
  // without that second throw the outer check would see no exception and fail.
  EXPECT_THROW(
      {
        try {
          frame.LireProxySaisi();
        } catch (const std::exception& erreur) {
          EXPECT_STREQ(erreur.what(), "Le serveur proxy n'est pas spécifié.");
          throw;
        }
      },
      std::exception);
  frame.CbWinHttpAccesDirect()->SetChecked(true);
  EXPECT_EQ(frame.LireProxySaisi().GenreConfig, 1u);
  // LireProxySaisi only reads the boxes. This call stores them, which the read below confirms: the
  // stored kind goes from 3 to 1.
  frame.ModifierConfigWinHttp();
  TypeInfoProxyHttp lu;
  LireProxyWinHttp(lu);
  EXPECT_EQ(lu.GenreConfig, 1u);
}

// A file that cannot be opened gives an empty string and no error, so a wrong name shows up only
// later, in the caller's use of the certificate.
std::string LireDonneePartagee(const std::string& ANom) {
  // The layer's data folder need not exist: the path is resolved before it is opened.
  std::ifstream flux(
      (fs::path(CALVANE_TEST_DATA) / "../../../shared/tests/data" / ANom).lexically_normal());
  return {std::istreambuf_iterator<char>(flux), {}};
}

TEST_F(ConfigAdminWindows, AChosenCertificateIsBoundToThePortForBothAddressFamilies) {
  // The certificate and its key are joined in one PEM text so that the store receives both. The
  // store is the one the frame searches: its message at the end of this test names MY of the local
  // computer.
  const TRef<ICertificat> certificat =
      OuvrirMagasinCertificats("MY", true)
          ->Ajouter(CertificatDepuisPem(LireDonneePartagee("certificat-essai.pem") +
                                        LireDonneePartagee("cle-essai.pem")));
  TypeEnvironnementConfigAdminWindows environnement = Environnement(true);
  bool annule = true;
  // Stands in for the choice dialog. An empty reference means a cancelled choice, and annule is
  // captured by reference so that the same frame can be answered both ways. The captured variables
  // are declared before the frame and so outlive it.
  environnement.ChoisirCertificat = [&](IMagasinCertificats&, QWidget*) {
    return annule ? TRef<ICertificat>() : certificat;
  };
  TFrameConfigAdminWindows frame(nullptr, environnement);
  frame.EdPortTcp()->setValue(8443);
  // A cancelled choice makes nothing and says nothing.
  frame.CreerLiaisons();
  EXPECT_TRUE(frame.Liaisons().empty());
  EXPECT_TRUE(FMessages->FMessages.empty());
  annule = false;
  frame.CreerLiaisons();
  EXPECT_EQ(FMessages->FMessages, Messages{"Liaisons créées avec succès"});
  // One port gives two bindings, one for IPv4 and one for IPv6, both carrying the chosen
  // certificate's thumbprint and the same application identifier.
  ASSERT_EQ(frame.Liaisons().size(), 2u);
  TypeEmpreinteSha1 empreinte;
  certificat->Empreinte(empreinte);
  std::vector<std::string> masques;
  for (const TypeLiaisonCertificat& liaison : frame.Liaisons()) {
    masques.push_back(liaison.MasqueReseau);
    EXPECT_EQ(liaison.Sha1Certificat, empreinte);
    EXPECT_EQ(liaison.AppId, TGUID::Depuis("{23CB6E9A-ECD5-4ED5-A6BC-65F378452B07}"));
  }
  std::sort(masques.begin(), masques.end());
  EXPECT_EQ(masques, (std::vector<std::string>{"0.0.0.0:8443", "[::]:8443"}));
  essai::GarderCaptureAdmin(&frame, "config-admin-windows-liaisons-creees");
  // The certificate gone from its store: its binding says so when shown.
  fs::remove_all(OuvrirMagasinCertificats("MY", true)->GetDossier());
  FMessages->FMessages.clear();
  // The binding holds the thumbprint and not the certificate, so the message can still name in
  // hexadecimal what the store no longer has.
  frame.AfficherCertificatLiaison(0);
  ASSERT_EQ(FMessages->FMessages.size(), 1u);
  EXPECT_EQ(FMessages->FMessages[0],
            "Certificat " + HexaDepuisOctets20(empreinte.Valeur) +
                " introuvable dans le magasin de certificats MY de l'ordinateur local");
}

TEST_F(ConfigAdminWindows, AnInternetThatAnswersNowhereGivesTheAdviceToCheck) {
  TypeEnvironnementConfigAdminWindows environnement = Environnement(false);
  // Every site is this machine on a port where nobody listens: names resolve, requests fail.
  const TypeSiteTest local{"127.0.0.1", 1, 1};
  environnement.Sites.SiteEditeur = local;
  environnement.Sites.AutresSites = {local, local};
  TFrameConfigAdminWindows frame(nullptr, environnement);
  // With direct access ticked the settings under test name no proxy, and the empty proxy box is
  // accepted.
  frame.CbWinHttpAccesDirect()->SetChecked(true);
  frame.TesterConnexionInternet();
  // Three sites fail, yet a single message sums them up.
  ASSERT_EQ(FMessages->FMessages.size(), 1u);
  EXPECT_TRUE(FMessages->FMessages[0].starts_with(
      "- Vérifiez que toutes les mises à jour Windows sont appliquées"))
      << FMessages->FMessages[0];
}

// Ctrl and Alt held: the test writes its trace into the temporary folder and opens it at the
// end, failed as it is; its wait window names the settings and each site tried, and closes.
TEST_F(ConfigAdminWindows, ATracedTestWritesItsLogOpensItAndShowsEachSiteTried) {
  TypeEnvironnementConfigAdminWindows environnement = Environnement(false);
  const TypeSiteTest local{"127.0.0.1", 1, 1};
  environnement.Sites.SiteEditeur = local;
  environnement.Sites.AutresSites = {local, local};
  // Stands for the two keys held down, so the test needs no keyboard state.
  environnement.TraceTestDemandee = [] { return true; };
  environnement.DossierTemporaire = FDossier.string();
  std::vector<std::string> ouverts;
  // Records the path instead of opening a viewer; the list also shows how many times an opening
  // was asked for.
  environnement.OuvrirTraceTest = [&ouverts](const std::string& AChemin) {
    ouverts.push_back(AChemin);
  };
  const fs::path journal = FDossier / "TestParametresInternet.log";
  // An older trace is left in place to tell a log written anew from one added to: its text must be
  // gone afterwards.
  std::ofstream(journal) << "ancienne trace\n";
  const TRef<TInstanciateurPatienceEnregistree> patiences =
      Creer<TInstanciateurPatienceEnregistree>();
  TSingletonDictionnaireExtensions::AjouterExtension(IInstanciateurProgression::IID,
                                                     TRef<IInterface>(patiences.get()));
  {
    // The frame has a block of its own so that it is destroyed before the extension it may use is
    // withdrawn and before the records are read.
    TFrameConfigAdminWindows frame(nullptr, environnement);
    frame.CbWinHttpAccesDirect()->SetChecked(true);
    frame.TesterConnexionInternet();
  }
  TSingletonDictionnaireExtensions::SupprimerExtension(IInstanciateurProgression::IID);
  ASSERT_EQ(FMessages->FMessages.size(), 1u);
  // Opened exactly once, under the temporary folder given above and the fixed file name, even
  // though no site answered.
  EXPECT_EQ(ouverts, std::vector<std::string>{journal.string()});
  std::ifstream lecture(journal);
  const std::string texte{std::istreambuf_iterator<char>(lecture), {}};
  EXPECT_EQ(texte.find("ancienne trace"), std::string::npos) << texte;
  EXPECT_NE(texte.find("Tests avec les paramètres affichés"), std::string::npos) << texte;
  EXPECT_NE(texte.find("Tentative résolution DNS de 127.0.0.1"), std::string::npos) << texte;
  // One wait window serves the whole test: its title is set once and its text changes with each
  // site.
  ASSERT_EQ(patiences->FPatiences.size(), 1u);
  const TPatienceEnregistree& patience = *patiences->FPatiences[0];
  EXPECT_FALSE(patience.FVisible);
  EXPECT_EQ(patience.FTitres, std::vector<std::string>{"Tests avec les paramètres affichés"});
  // The first site has a name of its own and the others are numbered from 1 in the order of
  // AutresSites, so two entries give n°1 and n°2.
  EXPECT_EQ(patience.FTextes,
            (std::vector<std::string>{"Tentative d'accès au site d'Quelm-Sorbalint",
                                      "Tentative d'accès au site de test n°1",
                                      "Tentative d'accès au site de test n°2"}));
}

// Without Ctrl and Alt nothing is traced nor opened.
TEST_F(ConfigAdminWindows, AnUntracedTestLeavesNoLog) {
  TypeEnvironnementConfigAdminWindows environnement = Environnement(false);
  const TypeSiteTest local{"127.0.0.1", 1, 1};
  environnement.Sites.SiteEditeur = local;
  environnement.Sites.AutresSites = {};
  environnement.TraceTestDemandee = [] { return false; };
  environnement.DossierTemporaire = FDossier.string();
  bool ouvert = false;
  environnement.OuvrirTraceTest = [&ouvert](const std::string&) { ouvert = true; };
  TFrameConfigAdminWindows frame(nullptr, environnement);
  frame.CbWinHttpAccesDirect()->SetChecked(true);
  frame.TesterConnexionInternet();
  EXPECT_FALSE(ouvert);
  // Checked apart from the opening, since a log could be written without being opened.
  EXPECT_FALSE(fs::exists(FDossier / "TestParametresInternet.log"));
}

TEST_F(ConfigAdminWindows, AServiceActionWithoutPagesRunsAndShowsNoWindow) {
  TFrameConfigAdminWindows frame(nullptr, Environnement(true));
  TypeParamConfigAdminWindows requete;
  requete.ServiceWindows.Action = GASW_Creation;
  requete.ServiceWindows.NomApplication = "Serveur essai";
  requete.ServiceWindows.Identifiant = "ServeurEssai";
  requete.ServiceWindows.Titre = "Quelm - Serveur essai";
  requete.ServiceWindows.Executable = "/bin/sh";
  // False because no page was asked for, not because the action failed: the service is installed
  // all the same. The message below is already recorded on return, without a turn of the event
  // loop.
  EXPECT_FALSE(frame.Appliquer(requete));
  EXPECT_TRUE(TServiceControlManager::ServiceNTEstInstalle("ServeurEssai"));
  EXPECT_EQ(FMessages->FMessages,
            Messages{"Au prochain démarrage de l'ordinateur Serveur essai sera exécuté comme un "
                     "service Windows."});
  // Removal, silent this time.
  requete.ModeSilencieux = true;
  requete.ServiceWindows.Action = GASW_Suppression;
  EXPECT_FALSE(frame.Appliquer(requete));
  EXPECT_FALSE(TServiceControlManager::ServiceNTEstInstalle("ServeurEssai"));
  // Still the one message of the creation: the silent removal added none.
  EXPECT_EQ(FMessages->FMessages.size(), 1u);
}

TEST_F(ConfigAdminWindows, AServiceStillStartingAtTheTimeOutIsSaidToBeLate) {
  // With exec the shell becomes the sleep itself, so the process started for the service is the
  // one that sleeps, and stopping it leaves no child behind.
  ASSERT_TRUE(TServiceControlManager::InstallerServiceNT("Dormeur", "Dormeur", "", "/bin/sh",
                                                         "-c \"exec sleep 30\"", "", {}));
  TFrameConfigAdminWindows frame(nullptr, Environnement(true));
  // The program never reports itself running.
  EXPECT_FALSE(frame.ChangerEtatServiceParIdentifiant("Dormeur", 4));
  ASSERT_EQ(FMessages->FMessages.size(), 1u);
  EXPECT_TRUE(FMessages->FMessages[0].starts_with(
      "L'opération sur le service Quelm - Dormeur tarde à être effectuée."))
      << FMessages->FMessages[0];
}

// An exit code of the server and the whole text the user then reads. A code without a text of its
// own falls back on the general failure, as 7 does below.
struct TCasCodeSortie {
  uint32_t Code;
  const char* Message;
};

// Deriving from the fixture gives each code a fresh folder and service table, so the same service
// name can be installed again for each of them.
class CodeSortieDemarrage : public ConfigAdminWindows,
                            public ::testing::WithParamInterface<TCasCodeSortie> {};

TEST_P(CodeSortieDemarrage, AStartRefusedByTheServerSaysWhy) {
  ASSERT_TRUE(TServiceControlManager::InstallerServiceNT("Refus", "Refus", "", "/bin/sh",
                                                         "-c \"exec sleep 30\"", "", {}));
  // The server ends its start with its own code while the manager waits.
  const uint32_t code = GetParam().Code;
  // Each wait of the manager writes state 1, stopped, with the code into the service table, so
  // that its next look finds the start already over. This must come before Environnement, which
  // passes FAttente on to the frame.
  FAttente = [code](uint32_t) { TTableServices().EcrireStatut("Refus", 1, 0, code, 0, 0); };
  TFrameConfigAdminWindows frame(nullptr, Environnement(true));
  EXPECT_FALSE(frame.ChangerEtatServiceParIdentifiant("Refus", 4));
  ASSERT_EQ(FMessages->FMessages.size(), 1u);
  EXPECT_EQ(FMessages->FMessages[0], GetParam().Message);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, CodeSortieDemarrage,
    ::testing::Values(
        TCasCodeSortie{1000,
                       "L'application associée au service Quelm - Refus est en cours de mise à "
                       "jour.\r\n\r\nVeuillez patienter"},
        TCasCodeSortie{1001,
                       "Le nombre maximum d'instances de cette application est atteint sur ce "
                       "poste"},
        TCasCodeSortie{1002, "Impossible de lancer 2 serveurs avec la même ligne de commande."},
        TCasCodeSortie{7, "L'opération sur le service Quelm - Refus n'a pas pu être effectuée !"}));

TEST_F(ConfigAdminWindows, ARefreshKeepsTheSelectedServiceWhereverItMoves) {
  ASSERT_TRUE(TServiceControlManager::InstallerServiceNT("B", "Serveur B", "Le second", "/bin/sh",
                                                         "", "", {}));
  TFrameConfigAdminWindows frame(nullptr, Environnement(true));
  ASSERT_EQ(frame.Services().size(), 1u);
  // Selecting the row is what fills the description and enables the executable box checked next.
  frame.ListeServices()->selectRow(0);
  EXPECT_EQ(frame.LabelContenuDescription()->text(), "Le second");
  EXPECT_TRUE(frame.EditExecutable()->isEnabled());
  // If the new service is listed first, B moves from row 0 to row 1, and a selection kept by row
  // number would then point at A.
  ASSERT_TRUE(TServiceControlManager::InstallerServiceNT("A", "Serveur A", "Le premier", "/bin/sh",
                                                         "", "", {}));
  frame.ToucheRelachee(Qt::Key_F5);
  ASSERT_EQ(frame.Services().size(), 2u);
  const QList<QTableWidgetItem*> choisis = frame.ListeServices()->selectedItems();
  ASSERT_FALSE(choisis.isEmpty());
  // The selected row is used as an index into Services(), so the list and this vector must stay in
  // the same order after a refresh.
  EXPECT_EQ(frame.Services()[static_cast<size_t>(choisis.front()->row())].Ident, "B");
  EXPECT_EQ(frame.LabelContenuDescription()->text(), "Le second");
  // A stopped service may be started or deleted, not stopped.
  EXPECT_TRUE(frame.ActionServicePossible(4));
  // The argument is the state aimed at: 4 for running, 1 for stopped, and 0 for deletion.
  EXPECT_FALSE(frame.ActionServicePossible(1));
  EXPECT_TRUE(frame.ActionServicePossible(0));
}

// Needs no fixture: the allowed actions follow from the state number alone, without table or
// window.
TEST(ActionsService, EachStateAllowsItsOwnActions) {
  struct TCas {
    uint32_t Etat;
    bool Lancer, Arreter, Supprimer;
  };
  // These are the Windows service states: 1 stopped, 2 starting, 3 stopping, 4 running, 7 paused.
  // Nothing is allowed while a change is under way, and a paused service is treated like a stopped
  // one: it can be started or deleted, not stopped.
  for (const TCas cas :
       {TCas{1, true, false, true}, TCas{2, false, false, false}, TCas{3, false, false, false},
        TCas{4, false, true, false}, TCas{7, true, false, true}}) {
    const TypeActionsService actions = ActionsServicePossibles(cas.Etat);
    EXPECT_EQ(actions.Lancer, cas.Lancer) << cas.Etat;
    EXPECT_EQ(actions.Arreter, cas.Arreter) << cas.Etat;
    EXPECT_EQ(actions.Supprimer, cas.Supprimer) << cas.Etat;
  }
}

TEST_F(ConfigAdminWindows, EditedRightsReplaceTheReservationOnlyWhenChanged) {
  TFrameConfigAdminWindows frame(nullptr, Environnement(true));
  frame.CreerNouvelleReservation("http://+:80/calvane/");
  ASSERT_EQ(frame.Reservations().size(), 1u);
  // The reservation is created with its default rights, so this first edit is a real change and
  // the text is stored as given.
  frame.ModifierDroitsReservation(0, "D:(A;;GA;;;BU)");
  EXPECT_EQ(frame.Reservations()[0].Sddl, "D:(A;;GA;;;BU)");
  // Full access is shown as both rights; saved unchanged it stays, ticked both it is "GA".
  FMessages->FMessages.clear();
  // GXGW gives the same two flags as GA, so nothing counts as changed and the stored text is left
  // as it was.
  frame.ModifierDroitsReservation(0, "D:(A;;GXGW;;;BU)");
  EXPECT_EQ(frame.Reservations()[0].Sddl, "D:(A;;GA;;;BU)");
  // Dropping GW is a change, so the text is replaced; it is stored without the AR flag it came
  // with.
  frame.ModifierDroitsReservation(0, "D:AR(A;;GX;;;BU)");
  EXPECT_EQ(frame.Reservations()[0].Sddl, "D:(A;;GX;;;BU)");
  EXPECT_TRUE(FMessages->FMessages.empty());
}

TEST_F(ConfigAdminWindows, ADeletionIsAskedAndTheListShowsItsResult) {
  TFrameConfigAdminWindows frame(nullptr, Environnement(true));
  frame.CreerNouvelleReservation("http://+:80/calvane/");
  ASSERT_TRUE(frame.SelectionnerReservation("http://+:80/calvane/"));
  FMessages->FMessages.clear();
  // The recorder gives this answer to the questions put to the user. After the No, the reservation
  // must stay and remain selected, because the second call acts on the selection without choosing
  // the row again.
  FMessages->FReponse = KReponseNon;
  frame.SupprimerReservationSelectionnee();
  EXPECT_EQ(frame.Reservations().size(), 1u);
  FMessages->FReponse = KReponseOui;
  frame.SupprimerReservationSelectionnee();
  EXPECT_TRUE(frame.Reservations().empty());
  // The question is put each time, but the result is told only once, after the Yes.
  EXPECT_EQ(FMessages->FMessages,
            (Messages{"Confirmez-vous la suppression de la réservation du préfixe d'URL "
                      "http://+:80/calvane/ ?",
                      "Confirmez-vous la suppression de la réservation du préfixe d'URL "
                      "http://+:80/calvane/ ?",
                      "La réservation du préfixe d'URL http://+:80/calvane/ a été supprimée."}));
}

TEST_F(ConfigAdminWindows, TheCreationRowOffersTheDefaultPrefixAndEscapeChangesNothing) {
  TFrameConfigAdminWindows frame(nullptr, Environnement(true));
  QString propose;
  // The entry is a dialog of its own: answered from the loop it runs.
  const auto repondre = [&](bool AValider) {
    // AValider is captured by value because the timer fires after this function has returned;
    // propose belongs to the test body and is still alive then.
    QTimer::singleShot(0, [&propose, AValider] {
      auto* saisie = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
      // An ASSERT inside a lambda leaves the lambda only; the test body goes on and its own checks
      // run.
      ASSERT_NE(saisie, nullptr);
      propose = saisie->textValue();
      // The text is changed even when the dialog is then rejected, so an entry kept in spite of
      // the Escape would show up as a reservation.
      saisie->setTextValue("http://+:8080/calvane/");
      if (AValider)
        saisie->accept();
      else
        saisie->reject();
    });
  };
  repondre(false);
  // Row 0 is the creation row; the signal is emitted directly in place of a mouse click.
  emit frame.ListeReservations()->cellClicked(0, 0);
  EXPECT_EQ(propose, "http://+:80/");
  EXPECT_TRUE(frame.Reservations().empty());
  repondre(true);
  emit frame.ListeReservations()->cellClicked(0, 0);
  ASSERT_EQ(frame.Reservations().size(), 1u);
  EXPECT_EQ(frame.Reservations()[0].PrefixeUrl, "http://+:8080/calvane/");
  EXPECT_EQ(FMessages->FMessages,
            Messages{"Le préfixe d'URL http://+:8080/calvane/ est maintenant réservé"});
}

TEST_F(ConfigAdminWindows, RightsOfSeveralLinesMakeATallerRow) {
  TFrameConfigAdminWindows frame(nullptr, Environnement(true));
  frame.CreerNouvelleReservation("http://+:80/calvane/");
  // Three principals make three lines of text, hence two line breaks, and a row of 3 * 19 = 57
  // pixels.
  frame.ModifierDroitsReservation(0, "D:(A;;GX;;;BU)(A;;GW;;;SY)(A;;GA;;;BA)");
  ASSERT_EQ(frame.DroitsReservations().size(), 1u);
  const std::string& droits = frame.DroitsReservations()[0];
  ASSERT_EQ(std::count(droits.begin(), droits.end(), '\n'), 2) << droits;
  // Row 0 is the creation row.
  EXPECT_EQ(frame.ListeReservations()->rowHeight(1), 3 * 19);
}

TEST_F(ConfigAdminWindows, ClosingWithAnUnboundHttpsPrefixAsksAndNoShowsTheBindings) {
  TFicheConfigAdminWindows fiche(nullptr, Environnement(true));
  TypeParamConfigAdminWindows requete;
  requete.Affichages = {cawServeurHttp};
  requete.UrlAReserver = "https://+:8443/calvane/";
  fiche.Appliquer(requete);
  TraiterEvenements();
  FMessages->FMessages.clear();
  // The port is moved away from the prefix's own, so that finding 8443 again below can only come
  // from the refused closing.
  fiche.Frame()->EdPortTcp()->setValue(443);
  FMessages->FReponse = KReponseNon;
  // No means that the window stays open: the frame then turns to page 1, the bindings, with the
  // port of the unbound prefix filled in.
  EXPECT_FALSE(fiche.Frame()->ConfirmerFermeture());
  ASSERT_EQ(FMessages->FMessages.size(), 1u);
  EXPECT_TRUE(
      FMessages->FMessages[0].ends_with("\r\nSouhaitez-vous malgré tout fermer cette fenêtre ?"));
  EXPECT_EQ(fiche.Frame()->EdPortTcp()->value(), 8443);
  EXPECT_EQ(fiche.Frame()->Onglets()->ActivePageIndex(), 1);
  FMessages->FReponse = KReponseOui;
  // Yes closes although the binding is still missing: the question warns but does not forbid.
  EXPECT_TRUE(fiche.Frame()->ConfirmerFermeture());
  essai::GarderCaptureAdmin(&fiche, "config-admin-windows-reservations");
}

TEST_F(ConfigAdminWindows, ARequestWithoutPagesOrAFolderShowsNothing) {
  TFrameConfigAdminWindows frame(nullptr, Environnement(true));
  // Neither this folder nor its parent is made by the test, so its existence afterwards is the
  // work of the request.
  const fs::path dossier = FDossier / "donnees" / "ADMINSERVEURHTTP";
  TypeParamConfigAdminWindows requete;
  requete.DossierConfig = dossier.string();
  EXPECT_FALSE(frame.Appliquer(requete));
  TraiterEvenements();
  // The mask leaves out the set-id and sticky bits; what remains must be 0700, everything for the
  // owner and nothing for the group or others.
  EXPECT_EQ(fs::status(dossier).permissions() & fs::perms::all, fs::perms::owner_all);
  EXPECT_EQ(FMessages->FMessages, Messages{"Les droits sur le dossier \"" + dossier.string() +
                                           "\" ont été modifiés avec succès"});
}

TEST_F(ConfigAdminWindows, EveryPageIsKeptAsAPicture) {
  // Gives the services page a row to show in the pictures.
  ASSERT_TRUE(TServiceControlManager::InstallerServiceNT("Serveur", "Serveur essai", "Le serveur",
                                                         "/bin/sh", "", "", {}));
  // The administrator's pass comes first because it makes the reservation; the read-only pass over
  // the same tables can then show it without being able to create it.
  for (const bool administrateur : {true, false}) {
    TFicheConfigAdminWindows fiche(nullptr, Environnement(administrateur));
    TypeParamConfigAdminWindows requete;
    requete.Titre = "Administration des paramètres Windows";
    requete.Affichages = {cawServeurHttp, cawProxyWinhttp, cawServices};
    requete.FiltreReservations = "/calvane/";
    requete.UrlAReserver = "http://+:80/calvane/";
    fiche.Appliquer(requete);
    TraiterEvenements();
    // In the order of the tabs, since the index serves for both: page 2 of the read-only pass
    // gives "config-admin-windows-proxy-lecture-seule".
    const char* pages[] = {"reservations", "liaisons", "proxy", "services"};
    for (int page = 0; page < 4; ++page) {
      fiche.Frame()->Onglets()->SetActivePageIndex(page);
      essai::GarderCaptureAdmin(&fiche, QString("config-admin-windows-%1%2")
                                            .arg(pages[page])
                                            .arg(administrateur ? "" : "-lecture-seule"));
    }
  }
  EXPECT_TRUE(fs::exists(fs::path(CALVANE_ARTEFACTS_ADMIN) / "config-admin-windows-services.png"));
}

// One file to import and what must come of it: Demande tells whether the password has to be asked
// for, Importe whether the store holds the certificate at the end.
struct CasImport {
  const char* Nom;
  const char* Fichier;                    // in the admin tests' data, else the shared ones
  std::optional<std::string> MotDePasse;  // the answer when asked; nullopt cancels
  bool Demande;
  bool Importe;
};

class ImportCertificats : public ConfigAdminWindows,
                          public testing::WithParamInterface<CasImport> {};

TEST_P(ImportCertificats, APkcs12FileNeedsItsPasswordAPemFileNone) {
  const CasImport& cas = GetParam();
  fs::path fichier = fs::path(CALVANE_TEST_DATA) / cas.Fichier;
  // A name missing from the test data is created on the spot from the shared certificate and key,
  // as happens for "importe.pem".
  if (!fs::exists(fichier)) {
    fichier = FDossier / cas.Fichier;
    std::ofstream(fichier) << LireDonneePartagee("certificat-essai.pem")
                           << LireDonneePartagee("cle-essai.pem");
  }
  TypeEnvironnementConfigAdminWindows environnement = Environnement(true);
  int demandes = 0;
  // Counts the requests as well as answering them, so the test can tell a password never asked for
  // from one asked for twice.
  environnement.DemanderMotDePasse = [&](QWidget*) {
    ++demandes;
    return cas.MotDePasse;
  };
  TFrameConfigAdminWindows frame(nullptr, environnement);
  frame.ImporterFichierCertificats(fichier.string());
  // Exactly one request for a PKCS#12 file, even when the password is wrong: it is not asked for
  // again.
  EXPECT_EQ(demandes, cas.Demande ? 1 : 0);
  const auto certificats = OuvrirMagasinCertificats("MY", true)->Lister();
  ASSERT_EQ(certificats.size(), cas.Importe ? 1u : 0u);
  if (cas.Importe) {
    EXPECT_EQ(FMessages->FMessages, Messages{"Certificat importé : CN=localhost"});
    ASSERT_NE(certificats[0]->GetContexte(), nullptr);
    // The private key must have come in with the certificate, from either kind of file.
    EXPECT_TRUE(certificats[0]->GetContexte()->ClePrivee());
  } else if (cas.MotDePasse) {
    // Reached with a wrong password: the failure is told, whereas a cancelled request below leaves
    // no message.
    ASSERT_EQ(FMessages->FMessages.size(), 1u);
    // Searching backwards from position 0 can match only at the very start, so this compares the
    // beginning of the message.
    EXPECT_EQ(FMessages->FMessages[0].rfind("Erreur de désérialisation d'un certificat", 0), 0u)
        << FMessages->FMessages[0];
  } else {
    EXPECT_TRUE(FMessages->FMessages.empty());
  }
}

// The PEM case carries a password that must go unused: any request for it would break the count of
// 0. The names given by the last function become part of the test names, so they have to be
// distinct and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cas, ImportCertificats,
    testing::Values(CasImport{"Pkcs12", "certificat-essai.p12", "essai", true, true},
                    CasImport{"Pkcs12MauvaisMotDePasse", "certificat-essai.p12", "autre", true,
                              false},
                    CasImport{"Pkcs12Annule", "certificat-essai.p12", std::nullopt, true, false},
                    CasImport{"Pem", "importe.pem", "jamais", false, true}),
    [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

TEST(LectureCertificatImporte, NeitherPemNorPkcs12IsNoCertificate) {
  // The explicit length 16 is needed because the zero byte would otherwise end the string after
  // three bytes. The last content exceeds the size limit by a single byte.
  for (const std::string& contenu :
       {std::string("\x30\x82\x01\x00pas un paquet", 16), std::string("texte"),
        std::string(KTailleMaxFichierCertificat + 1, '\x30')})
    EXPECT_THROW(LireCertificatImporte(contenu, "essai"), std::exception);
}

}  // namespace
}  // namespace calvane
