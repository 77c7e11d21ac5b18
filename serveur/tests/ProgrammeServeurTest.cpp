// Runs the server program as a process: start, readiness, stop on a signal, one server per
// execution context, and its life beside a data server that hands it nothing.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "platform/mainloop/BouclePrincipale.h"
#include "platform/processus/Processus.h"
#include "platform/processus/ProgrammeLance.h"
#include "platform/reseau/ServeurTcp.h"
#include "platform/tests/ProgrammePlaceEssai.h"

namespace calvane {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr const char* KPret = "Serveur démarré";
constexpr auto KDelai = 60s;

// The program in a folder of its own (its option files lie beside it, and its path
// names its execution context), with every data folder there too.
class ProgrammeServeurTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FDossier = fs::temp_directory_path() /
               ("programme-serveur-" + std::to_string(IdentifiantProcessus()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(FDossier);
    fs::create_directories(FDossier / "bin");
    FProgramme = FDossier / "bin" / "ServeurHttpCalvane";
    essai::PlacerProgramme(CALVANE_PROGRAMME_SERVEUR, FProgramme);
  }
  void TearDown() override {
    std::error_code erreur;
    fs::remove_all(FDossier, erreur);
  }

  // The common options, as the option file beside the program gives them.
  void EcrireOptions(bool AAutoriserSansService, bool ASimulerDisqueDistant = false) {
    std::ofstream(FDossier / "bin" / "Options CommunProduits_ServeurHttpCalvane_POD.xml")
        << "<Options><Boolean nom=\"autoriserlancementserveursansservicent\" val=\""
        << (AAutoriserSansService ? "-1" : "0")
        << "\"/><Boolean nom=\"TestLancementADistance\" val=\""
        << (ASimulerDisqueDistant ? "-1" : "0") << "\"/></Options>";
  }

  std::unique_ptr<TProgrammeLance> Lancer(
      std::vector<std::string> AArguments = {"-Port", "8090"},
      std::vector<std::pair<std::string, std::string>> AEnvironnement = {}) {
    AArguments.insert(AArguments.begin(), FProgramme.string());
    const std::string d = FDossier.string();
    // The case's own variables come last: they win over these.
    AEnvironnement.insert(AEnvironnement.begin(),
                          {{"CALVANE_DOSSIER_DONNEES_PROGRAMME", d + "/donnees"},
                           {"CALVANE_DOSSIER_DONNEES_APPLICATION", d + "/etat"},
                           {"CALVANE_DOSSIER_CONFIG", d + "/config"},
                           {"CALVANE_RUN_DIR", d + "/run"},
                           {"CALVANE_SERVICE", ""},
                           {"NOTIFY_SOCKET", ""}});
    return std::make_unique<TProgrammeLance>(AArguments, AEnvironnement);
  }

  // The application journal's text (one file per day).
  std::string JournalApplication() { return Journal("Application"); }

  // The text of the journal whose files lie in a folder of that name.
  std::string Journal(const std::string& ADossier) {
    std::string texte;
    for (const auto& entree : fs::recursive_directory_iterator(FDossier / "donnees")) {
      if (entree.path().extension() != ".log" || entree.path().parent_path().filename() != ADossier)
        continue;
      std::ifstream fichier(entree.path());
      std::stringstream contenu;
      contenu << fichier.rdbuf();
      texte += contenu.str();
    }
    return texte;
  }

  // The text of every journal of the data folder.
  std::string TousLesJournaux() {
    std::string texte;
    std::error_code erreur;
    for (auto entree = fs::recursive_directory_iterator(FDossier / "donnees", erreur);
         !erreur && entree != fs::recursive_directory_iterator(); entree.increment(erreur)) {
      if (!entree->is_regular_file()) continue;
      std::ifstream fichier(entree->path());
      std::stringstream contenu;
      contenu << fichier.rdbuf();
      texte += contenu.str();
    }
    return texte;
  }

  // The stand-in data server with a base of its own, its journal of the requests served on its
  // output, where it can be waited for; its port and version once it listens.
  struct TDonneesLancees {
    std::unique_ptr<TProgrammeLance> Programme;
    std::string Port;
    std::string Version;
  };
  static TDonneesLancees LancerDonnees(std::vector<std::string> AOptions = {}) {
    std::vector<std::string> arguments = {CALVANE_SERVEUR_DONNEES_ESSAI,
                                          "--base-demo",
                                          "--mot-de-passe-etendu",
                                          "",
                                          "--journal",
                                          "/dev/stdout"};
    arguments.insert(arguments.end(), AOptions.begin(), AOptions.end());
    TDonneesLancees donnees{std::make_unique<TProgrammeLance>(
                                arguments, std::vector<std::pair<std::string, std::string>>{}),
                            {},
                            {}};
    EXPECT_TRUE(donnees.Programme->AttendreSortie("\nVERSION ", KDelai))
        << donnees.Programme->Sortie();
    std::smatch lu;
    const std::string entete = donnees.Programme->Sortie();
    EXPECT_TRUE(std::regex_search(entete, lu, std::regex("PORT ([0-9]+)\nVERSION ([0-9.]+)\n")))
        << entete;
    if (lu.size() == 3) {
      donnees.Port = lu[1];
      donnees.Version = lu[2];
    }
    return donnees;
  }

  // The settings of the server named AServeur: the data server's address, automatic publication
  // and the spaces' port.
  void EcrireConfiguration(const std::string& AServeur, const TDonneesLancees& ADonnees,
                           const std::string& APortEspaces) {
    fs::create_directories(FDossier / "donnees" / "Serveurs" / AServeur);
    std::ofstream(FDossier / "donnees" / "Serveurs" / AServeur / "ServeurHttpCalvane.xcfg")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><ROOT VERSION=\"" << ADonnees.Version
        << "\"><PARAMETRESSERVICENT VERSION=\"1\"><ADRESSEIPSERVEUR>127.0.0.1</ADRESSEIPSERVEUR>"
           "<PORTTCPSERVEUR>"
        << ADonnees.Port
        << "</PORTTCPSERVEUR></PARAMETRESSERVICENT><PARAMETRESPUBLICATION VERSION=\"1\"><OPTIONS>"
           "<PUBLICATIONAUTOMATIQUE>1</PUBLICATIONAUTOMATIQUE></OPTIONS></PARAMETRESPUBLICATION>"
           "<PARAMETRESSERVEURHTTPESPACES VERSION=\"3\"><PUBLICATION><PORT>"
        << APortEspaces
        << "</PORT><INTERFACEECOUTE></INTERFACEECOUTE><HTTPS>false</HTTPS><PREFIXE>calvane"
           "</PREFIXE></PUBLICATION></PARAMETRESSERVEURHTTPESPACES></ROOT>";
  }

  // Waits, within a delay that only bounds a failure, until the application journal holds
  // ATexte; false when the program ended first.
  bool AttendreJournal(TProgrammeLance& AServeur, const std::string& ATexte) {
    for (const auto limite = std::chrono::steady_clock::now() + 2 * KDelai;
         std::chrono::steady_clock::now() < limite;) {
      if (JournalApplication().find(ATexte) != std::string::npos) return true;
      if (AServeur.AttendreFin(100ms)) return false;
    }
    return false;
  }

  fs::path FDossier;
  fs::path FProgramme;
};

TEST_F(ProgrammeServeurTest, StartsReportsReadinessAndStopsCleanlyOnSigterm) {
  EcrireOptions(true);
  auto serveur = Lancer();
  ASSERT_TRUE(serveur->AttendreSortie(KPret, KDelai)) << serveur->Sortie();
  serveur->Terminer();
  const std::optional<int> code = serveur->AttendreFin(KDelai);
  ASSERT_TRUE(code) << serveur->Sortie();
  EXPECT_EQ(*code, 0) << serveur->Sortie();
  const std::string journal = JournalApplication();
  const size_t demarrage = journal.find("Démarrage de l'application");
  ASSERT_NE(demarrage, std::string::npos) << journal;
  EXPECT_LT(demarrage, journal.find("Démarrage \"manuel\""));
  EXPECT_NE(journal.find("Arrêt de l'application"), std::string::npos) << journal;
}

TEST_F(ProgrammeServeurTest, CtrlCStopsItToo) {
  EcrireOptions(true);
  auto serveur = Lancer();
  ASSERT_TRUE(serveur->AttendreSortie(KPret, KDelai)) << serveur->Sortie();
  serveur->Interrompre();
  const std::optional<int> code = serveur->AttendreFin(KDelai);
  ASSERT_TRUE(code) << serveur->Sortie();
  EXPECT_EQ(*code, 0) << serveur->Sortie();
}

TEST_F(ProgrammeServeurTest, ASecondServerOfTheContextEndsWithReasonThreeAndTheFirstRunsOn) {
  EcrireOptions(true);
  auto premier = Lancer();
  ASSERT_TRUE(premier->AttendreSortie(KPret, KDelai)) << premier->Sortie();
  auto second = Lancer();
  const std::optional<int> code = second->AttendreFin(KDelai);
  ASSERT_TRUE(code) << second->Sortie();
  EXPECT_EQ(*code, 3) << second->Sortie();
  EXPECT_EQ(second->Sortie().find(KPret), std::string::npos);
  EXPECT_FALSE(premier->AttendreFin(0ms));
  premier->Terminer();
  EXPECT_EQ(premier->AttendreFin(KDelai), std::optional<int>(0)) << premier->Sortie();
}

TEST_F(ProgrammeServeurTest, ARefusedSecondStartLeavesTheFirstOnesJournalWhole) {
  EcrireOptions(true);
  auto premier = Lancer();
  ASSERT_TRUE(premier->AttendreSortie(KPret, KDelai)) << premier->Sortie();
  auto second = Lancer();
  ASSERT_EQ(second->AttendreFin(KDelai), std::optional<int>(3)) << second->Sortie();
  premier->Terminer();
  ASSERT_EQ(premier->AttendreFin(KDelai), std::optional<int>(0)) << premier->Sortie();
  // The first holds its journal: the second's lines are nowhere, the first's all whole.
  const std::string journal = JournalApplication();
  const std::regex horodate(R"(\d\d/\d\d/\d{4} \d\d:\d\d:\d\d:\d{3} : .*)");
  size_t debut = 0;
  int demarrages = 0;
  while (debut < journal.size()) {
    const size_t fin = journal.find("\r\n", debut);
    ASSERT_NE(fin, std::string::npos) << "ligne sans fin : " << journal.substr(debut);
    const std::string ligne = journal.substr(debut, fin - debut);
    EXPECT_TRUE(std::regex_match(ligne, horodate)) << ligne;
    if (ligne.find("Démarrage de l'application") != std::string::npos) ++demarrages;
    debut = fin + 2;
  }
  EXPECT_EQ(demarrages, 1) << journal;
  EXPECT_NE(journal.find("Arrêt de l'application"), std::string::npos) << journal;
}

TEST_F(ProgrammeServeurTest, StartedByHandWithoutTheOptionItOnlySaysItCannotRun) {
  auto serveur = Lancer();
  const std::optional<int> code = serveur->AttendreFin(KDelai);
  ASSERT_TRUE(code) << serveur->Sortie();
  EXPECT_NE(*code, 0);
  EXPECT_NE(serveur->Sortie().find("Lancement impossible"), std::string::npos) << serveur->Sortie();
  // No server object was made: no journal, no data folder.
  EXPECT_FALSE(fs::exists(FDossier / "donnees"));
}

// A folder the server cannot make (its path runs through a file, as a mistyped variable does):
// the server ends in error and names it, whichever folder it is.
TEST_F(ProgrammeServeurTest, AFolderItCannotMakeEndsItInErrorNamingTheFolder) {
  struct TCas {
    const char* Variable;
    const char* Message;
  };
  const TCas cas[] = {{"CALVANE_DOSSIER_DONNEES_PROGRAMME", "Impossible de créer le répertoire "},
                      {"CALVANE_DOSSIER_CONFIG", "Registre non modifiable : "},
                      {"CALVANE_RUN_DIR", "Dossier d'exécution « "}};
  EcrireOptions(true);
  std::ofstream(FDossier / "fichier") << "un fichier, pas un dossier";
  const std::string dossier = (FDossier / "fichier" / "dossier").string();
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Variable);
    auto serveur = Lancer({"-Port", "0"}, {{c.Variable, dossier}});
    const std::optional<int> code = serveur->AttendreFin(KDelai);
    ASSERT_TRUE(code) << serveur->Sortie();
    EXPECT_NE(*code, 0) << serveur->Sortie();
    EXPECT_NE(serveur->Sortie().find(c.Message + dossier), std::string::npos) << serveur->Sortie();
    EXPECT_EQ(serveur->Sortie().find(KPret), std::string::npos) << serveur->Sortie();
  }
}

TEST_F(ProgrammeServeurTest, FromANetworkDiskItRefusesToStart) {
  EcrireOptions(true, true);
  auto serveur = Lancer();
  const std::optional<int> code = serveur->AttendreFin(KDelai);
  ASSERT_TRUE(code) << serveur->Sortie();
  EXPECT_EQ(*code, 1);
  EXPECT_NE(serveur->Sortie().find("Exécution à distance interdite!"), std::string::npos)
      << serveur->Sortie();
}

TEST_F(ProgrammeServeurTest, AWrongHostedInstallationParameterEndsInError) {
  auto serveur = Lancer({"INSTALLATION_HB", "CIHB1;GAIH_Installation;{g};a;8080"});
  const std::optional<int> code = serveur->AttendreFin(KDelai);
  ASSERT_TRUE(code) << serveur->Sortie();
  EXPECT_NE(*code, 0);
  EXPECT_NE(serveur->Sortie().find("Chaîne de caractères tronquée"), std::string::npos)
      << serveur->Sortie();
}

// The data server answers the proxy exchange with no service, no annex-data manager and no
// event: the server cannot wire the base it was about to load. It journals why, drops the
// connection, publishes nothing and logs in again later, without a memory fault; a stop then
// leaves no socket behind.
TEST_F(ProgrammeServeurTest, ADataServerHandingOutNoServiceLeavesTheServerUpAndReconnecting) {
  TDonneesLancees lancees = LancerDonnees({"--echange-proxies-vide"});
  ASSERT_FALSE(lancees.Port.empty());
  TProgrammeLance& donnees = *lancees.Programme;
  // Ports of their own: with nothing published, neither is ever bound.
  const std::string portEspaces = std::to_string(20000 + ::getpid() % 20000);
  const std::string portConsole = std::to_string(20001 + ::getpid() % 20000);
  EcrireConfiguration("SansServices", lancees, portEspaces);
  EcrireOptions(true);
  // A second of delay between logins instead of the product's fifteen.
  auto serveur = Lancer({"-Serveur", "SansServices", "-Port", portConsole},
                        {{"CALVANE_DELAI_RECONNEXION", "1"}});
  ASSERT_TRUE(serveur->AttendreSortie(KPret, KDelai)) << serveur->Sortie();

  // Logged in, failed to wire the base, left, and logged in again once the machine's delay
  // since the last login had passed.
  // A server that fell ends the wait at once.
  bool reconnecte = false;
  for (const auto limite = std::chrono::steady_clock::now() + 2 * KDelai;
       !reconnecte && std::chrono::steady_clock::now() < limite && !serveur->AttendreFin(0ms);)
    reconnecte = donnees.AttendreSortie("\nLOGIN ", 1s, 2);
  EXPECT_TRUE(reconnecte) << donnees.Sortie() << serveur->Sortie();
  EXPECT_FALSE(serveur->AttendreFin(0ms)) << serveur->Sortie();
  EXPECT_EQ(donnees.Sortie().find("\nBASE "), std::string::npos) << "no base was asked for";
  serveur->Terminer();
  const std::optional<int> code = serveur->AttendreFin(KDelai);
  ASSERT_TRUE(code) << serveur->Sortie();
  EXPECT_EQ(*code, 0) << serveur->Sortie();
  EXPECT_EQ(serveur->Sortie().find("Sanitizer"), std::string::npos) << serveur->Sortie();
  EXPECT_EQ(serveur->Sortie().find("runtime error"), std::string::npos) << serveur->Sortie();

  const std::string exceptions = Journal("JournalExceptions");
  EXPECT_NE(exceptions.find("[TEtatServeurHttpLogue.SurArrivee][Exception]"), std::string::npos)
      << exceptions;
  EXPECT_NE(exceptions.find("Service non recensé"), std::string::npos) << exceptions;
  const std::string application = JournalApplication();
  EXPECT_EQ(application.find("Serveur http démarré"), std::string::npos) << application;
  EXPECT_NE(application.find("Arrêt de l'application"), std::string::npos) << application;
  for (const auto& entree : fs::recursive_directory_iterator(FDossier / "run"))
    EXPECT_FALSE(entree.is_socket()) << entree.path();
}

// The spaces' port held by another program: the publication fails as it says, nothing claims
// it started, and the server runs on to stop cleanly.
TEST_F(ProgrammeServeurTest, ASpacesPortHeldByAnotherProgramFailsThePublicationAndSaysWhy) {
  TBouclePrincipale boucle;
  TServeurTcp occupant(boucle.Poste(), {});
  occupant.Demarrer("0.0.0.0", 0);
  TDonneesLancees donnees = LancerDonnees();
  ASSERT_FALSE(donnees.Port.empty());
  EcrireConfiguration("PortOccupe", donnees, std::to_string(occupant.Port()));
  EcrireOptions(true);
  auto serveur = Lancer({"-Serveur", "PortOccupe", "-Port", "0"});
  ASSERT_TRUE(serveur->AttendreSortie(KPret, KDelai)) << serveur->Sortie();
  ASSERT_TRUE(AttendreJournal(*serveur, "Echec du démarrage.")) << JournalApplication();
  serveur->Terminer();
  EXPECT_EQ(serveur->AttendreFin(KDelai), std::optional<int>(0)) << serveur->Sortie();

  const std::string application = JournalApplication();
  const size_t echec = application.find(
      "Impossible de démarrer le ServeurHttp : Arrêt du serveur "
      "HTTP (0x00000020) : ");
  EXPECT_NE(echec, std::string::npos) << application;
  EXPECT_LT(echec, application.find("Echec du démarrage.")) << application;
  EXPECT_EQ(application.find("Démarrage OK."), std::string::npos) << application;
  EXPECT_EQ(application.find("Serveur http démarré"), std::string::npos) << application;
  EXPECT_EQ(application.find("Démarrage serveur http - url réservation"), std::string::npos)
      << application;
}

// A data server that mistreats the server: each fault is journalled with its reason, the
// disconnection too, and the server connects again (a second of delay instead of fifteen) and
// stays up until it is stopped.
TEST_F(ProgrammeServeurTest, ATroubledDataServerIsJournalledAndConnectedAgain) {
  struct TCas {
    const char* Mode;
    const char* Raison;
  };
  const TCas cas[] = {
      {"trame-coupee", "Trame incomplète à la déconnexion"},
      // The events journal is a page: its texts are script strings, quotes escaped.
      {"longueur-enorme", "Exception (Taille erronée !) pendant le décodége de l\\'ordre"},
      {"version-inconnue", "Version 7 non supportée"},
      {"format-inconnu", "Format 9 inconnu"},
      {"charge-illisible", "Exception (flux zlib invalide) pendant le décodége"},
      {"coupure-en-cours", "Erreur réseau (Event = Receive ; Code = 104)"},
      {"echec-utilisateurs",
       "Connexion refusée - Téléchargement de la base des utilisateurs impossible : Base des "
       "utilisateurs indisponible"},
  };
  EcrireOptions(true);
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Mode);
    std::error_code erreur;
    fs::remove_all(FDossier / "donnees", erreur);
    TDonneesLancees lancees = LancerDonnees({"--hostile", c.Mode});
    ASSERT_FALSE(lancees.Port.empty());
    TProgrammeLance& donnees = *lancees.Programme;
    EcrireConfiguration("Hostile", lancees, "0");
    auto serveur =
        Lancer({"-Serveur", "Hostile", "-Port", "0"}, {{"CALVANE_DELAI_RECONNEXION", "1"}});
    ASSERT_TRUE(serveur->AttendreSortie(KPret, KDelai)) << serveur->Sortie();
    // Mistreated twice: the second time on a connection made again after the first.
    bool deuxFois = false;
    for (const auto limite = std::chrono::steady_clock::now() + KDelai;
         !deuxFois && std::chrono::steady_clock::now() < limite && !serveur->AttendreFin(0ms);)
      deuxFois = donnees.AttendreSortie(std::string("\nHOSTILE ") + c.Mode, 1s, 2);
    EXPECT_TRUE(deuxFois) << donnees.Sortie() << serveur->Sortie();
    EXPECT_TRUE(donnees.AttendreSortie("\nCONNEXION", 0ms, 2)) << donnees.Sortie();
    EXPECT_FALSE(serveur->AttendreFin(0ms)) << serveur->Sortie();
    serveur->Terminer();
    EXPECT_EQ(serveur->AttendreFin(KDelai), std::optional<int>(0)) << serveur->Sortie();
    EXPECT_EQ(serveur->Sortie().find("runtime error"), std::string::npos) << serveur->Sortie();

    const std::string journaux = TousLesJournaux();
    EXPECT_NE(journaux.find(c.Raison), std::string::npos) << journaux;
    EXPECT_NE(journaux.find("Connecté au serveur"), std::string::npos) << journaux;
    EXPECT_NE(journaux.find("Deconnecté du serveur"), std::string::npos) << journaux;
  }
}

// A data server that accepts the connection and never says a word leaves the server up, its
// connection journalled, and lets it stop.
TEST_F(ProgrammeServeurTest, ASilentDataServerLeavesTheServerUpAndStoppable) {
  TDonneesLancees lancees = LancerDonnees({"--hostile", "muet"});
  ASSERT_FALSE(lancees.Port.empty());
  EcrireConfiguration("Muet", lancees, "0");
  EcrireOptions(true);
  auto serveur = Lancer({"-Serveur", "Muet", "-Port", "0"});
  ASSERT_TRUE(serveur->AttendreSortie(KPret, KDelai)) << serveur->Sortie();
  ASSERT_TRUE(lancees.Programme->AttendreSortie("\nHOSTILE muet", KDelai))
      << lancees.Programme->Sortie();
  bool connecte = false;
  for (const auto limite = std::chrono::steady_clock::now() + KDelai;
       !connecte && std::chrono::steady_clock::now() < limite && !serveur->AttendreFin(100ms);)
    connecte = TousLesJournaux().find("Connecté au serveur") != std::string::npos;
  EXPECT_TRUE(connecte) << TousLesJournaux();
  EXPECT_FALSE(serveur->AttendreFin(0ms)) << serveur->Sortie();
  serveur->Terminer();
  EXPECT_EQ(serveur->AttendreFin(KDelai), std::optional<int>(0)) << serveur->Sortie();
}

}  // namespace
}  // namespace calvane
