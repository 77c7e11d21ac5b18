#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "admin/programme/ApplicationQtAdmin.h"
#include "foundation/chiffrement/LoginChiffre.h"
#include "foundation/objet/ServicesApplication.h"
#include "platform/mainloop/BouclePrincipale.h"
#include "platform/processus/ProgrammeLance.h"
#include "platform/services/TableServices.h"
#include "platform/tests/PortsLibresEssai.h"
#include "platform/tests/ProgrammePlaceEssai.h"

namespace calvane::essai {

namespace fs = std::filesystem;

// The program's own application object, made once off screen for the whole run and freed
// before the toolkit's statics go.
TApplicationQtAdmin& ApplicationBoutEnBout();

// Keeps the grab of a window as <name>.png in the artefacts of the build.
inline void GarderCapture(QWidget* AControle, const QString& ANom) {
  QDir().mkpath(CALVANE_ARTEFACTS_BOUT_EN_BOUT);
  AControle->grab().save(QString(CALVANE_ARTEFACTS_BOUT_EN_BOUT) + "/" + ANom + ".png");
}

// A folder of the test's own holding everything the programs write (their settings, journals,
// run folder), the data-server stand-in and a real web server started as programs of their own,
// and this process's main loop.
class EnvironnementBoutEnBout : public testing::Test {
 protected:
  static constexpr std::chrono::seconds KDelai{120};

  // ALongueurDossierExecution: the run folder's path takes at least that many characters.
  explicit EnvironnementBoutEnBout(size_t ALongueurDossierExecution = 0) {
    char modele[] = "/tmp/calvane-bout-XXXXXX";
    FDossier = ::mkdtemp(modele);
    FDossierExecution = FDossier / "run";
    while (FDossierExecution.string().size() < ALongueurDossierExecution)
      FDossierExecution += "-dossier";
    FEnvironnement = {{"CALVANE_DOSSIER_DONNEES_PROGRAMME", (FDossier / "donnees").string()},
                      {"CALVANE_DOSSIER_DONNEES_APPLICATION", (FDossier / "etat").string()},
                      {"CALVANE_DOSSIER_CONFIG", (FDossier / "config").string()},
                      {"CALVANE_RUN_DIR", FDossierExecution.string()},
                      {"CALVANE_SERVICE", ""},
                      {"CALVANE_TABLE_SERVICES", (FDossier / "services").string()},
                      {"NOTIFY_SOCKET", ""}};
    for (const auto& [nom, valeur] : FEnvironnement) setenv(nom.c_str(), valeur.c_str(), 1);
    TServicesApplication::Installer(&FBoucle);
    FRelais = std::make_unique<TRelaisErreursQt>(ApplicationBoutEnBout(), FBoucle);
  }
  ~EnvironnementBoutEnBout() override {
    // A service the test installed goes with its server, whatever the test's end.
    for (const std::string& service : FServicesInstalles) {
      TTableServices().Arreter(service);
      TTableServices().Supprimer(service);
    }
    FServeur.reset();
    FDonnees.reset();
    FRelais.reset();
    TServicesApplication::Installer(nullptr);
    for (const auto& [nom, valeur] : FEnvironnement) unsetenv(nom.c_str());
    std::error_code inutile;
    fs::remove_all(FDossier, inutile);
  }

  // Pumps the loop until APredicat holds; false once the deadline passed.
  template <class P>
  bool Pomper(P APredicat, std::chrono::seconds ADelai = KDelai) {
    const auto limite = std::chrono::steady_clock::now() + ADelai;
    const auto reveil = FBoucle.DemarrerMinuterie(std::chrono::milliseconds(20), true, [] {});
    while (!APredicat() && std::chrono::steady_clock::now() < limite) FBoucle.TraiterUnMessage();
    FBoucle.ArreterMinuterie(reveil);
    return APredicat();
  }

  // A port that nothing listens on, another at each call.
  std::string PortLibre() {
    if (FPortsLibres.empty()) FPortsLibres = PortsLibres(8);
    if (FPortsLibres.empty()) return "0";
    std::string port = FPortsLibres.back();
    FPortsLibres.pop_back();
    return port;
  }

  // The data server's super-user password, as a school sets one: the data server asks it, and
  // the server keeps it enciphered in its settings, as it does once the administrator typed it.
  static constexpr const char* KMotDePasseSuperviseur = "Ecole-Superviseur-2027";

  // The data-server stand-in with the demonstration's base; its super-user has the school's
  // password. Its port and version are read.
  void LancerDonnees() {
    FDonnees = std::make_unique<TProgrammeLance>(
        std::vector<std::string>{CALVANE_SERVEUR_DONNEES_ESSAI, "--base-demo",
                                 "--mot-de-passe-etendu", KMotDePasseSuperviseur, "--journal",
                                 "/dev/stdout"},
        std::vector<std::pair<std::string, std::string>>{});
    ASSERT_TRUE(FDonnees->AttendreSortie("\nVERSION ", KDelai)) << FDonnees->Sortie();
    std::smatch lu;
    const std::string entete = FDonnees->Sortie();
    ASSERT_TRUE(std::regex_search(entete, lu, std::regex("PORT ([0-9]+)\nVERSION ([0-9.]+)\n")))
        << entete;
    FPortDonnees = lu[1];
    FVersion = lu[2];
  }

  // The server's settings as a school's: the data server's address and its super-user's
  // password enciphered, automatic publication, and the spaces on APort under "calvane";
  // ASections, more sections of the root.
  void EcrireReglages(const std::string& APort, const std::string& ASections = "") {
    const fs::path dossier = FDossier / "donnees" / "Serveurs" / "Essai";
    fs::create_directories(dossier);
    TypeMotDePasseChiffre motDePasse;
    motDePasse.Creer(KMotDePasseSuperviseur);
    std::ofstream(dossier / "ServeurHttpCalvane.xcfg")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><ROOT VERSION=\"" << FVersion
        << "\"><PARAMETRESSERVICENT VERSION=\"1\"><ADRESSEIPSERVEUR>127.0.0.1</ADRESSEIPSERVEUR>"
           "<PORTTCPSERVEUR>"
        << FPortDonnees << "</PORTTCPSERVEUR><MOTDEPASSE>" << motDePasse.EnChaine()
        << "</MOTDEPASSE></PARAMETRESSERVICENT><PARAMETRESPUBLICATION VERSION=\"1\"><OPTIONS>"
           "<PUBLICATIONAUTOMATIQUE>1</PUBLICATIONAUTOMATIQUE></OPTIONS></PARAMETRESPUBLICATION>"
           "<PARAMETRESSERVEURHTTPESPACES VERSION=\"3\"><PUBLICATION><PORT>"
        << APort
        << "</PORT><INTERFACEECOUTE></INTERFACEECOUTE><HTTPS>false</HTTPS><PREFIXE>calvane"
           "</PREFIXE><ADRESSEPUBLIC></ADRESSEPUBLIC></PUBLICATION></PARAMETRESSERVEURHTTPESPACES>"
        << ASections << "</ROOT>";
  }

  // The server program of the build, in a folder of its own with its options beside it.
  fs::path Programme() {
    const fs::path programme = FDossier / "bin" / "ServeurHttpCalvane";
    if (!fs::exists(programme)) {
      fs::create_directories(programme.parent_path());
      PlacerProgramme(CALVANE_PROGRAMME_SERVEUR, programme);
      std::ofstream(programme.parent_path() / "Options CommunProduits_ServeurHttpCalvane_POD.xml")
          << "<Options><Boolean nom=\"autoriserlancementserveursansservicent\" "
             "val=\"-1\"/></Options>";
    }
    return programme;
  }

  void LancerServeur() {
    FPortConsole = PortLibre();
    FServeur = std::make_unique<TProgrammeLance>(
        std::vector<std::string>{Programme().string(), "-Serveur", "Essai", "-Port", FPortConsole},
        FEnvironnement);
    ASSERT_TRUE(FServeur->AttendreSortie("Serveur démarré", KDelai)) << FServeur->Sortie();
  }

  // The server ends by itself once asked, with code 0.
  void ArreterServeur() {
    FServeur->Terminer();
    const std::optional<int> code = FServeur->AttendreFin(KDelai);
    ASSERT_TRUE(code) << FServeur->Sortie();
    EXPECT_EQ(*code, 0) << FServeur->Sortie();
  }

  // A program of the system, found as the shell finds it.
  static std::string Commande(const std::string& ANom) {
    const char* chemins = std::getenv("PATH");
    std::string liste = chemins ? chemins : "/usr/bin:/bin";
    for (size_t debut = 0; debut <= liste.size();) {
      const size_t fin = std::min(liste.find(':', debut), liste.size());
      const fs::path candidat = fs::path(liste.substr(debut, fin - debut)) / ANom;
      if (fin > debut && fs::exists(candidat)) return candidat.string();
      debut = fin + 1;
    }
    return ANom;
  }

  // The HTTP status of a space's page on the port, as curl reads it; "000" when nothing
  // answers there.
  static std::string StatutHttp(const std::string& APort,
                                const std::string& APage = "/calvane/eleve.html") {
    TProgrammeLance curl({Commande("curl"), "-s", "-o", "/dev/null", "-w", "%{http_code}",
                          "--max-time", "30", "http://127.0.0.1:" + APort + APage},
                         {});
    if (!curl.AttendreFin(std::chrono::seconds(60))) return "curl ne répond pas";
    return curl.Sortie();
  }

  // Until the spaces answer on the port: the server publishes once connected to the data
  // server. The loop runs meanwhile.
  bool AttendreReponse(const std::string& APort) {
    return Pomper([&] { return StatutHttp(APort) == "200"; });
  }

  // The data server and the web server started, the spaces answering on APort.
  void DemarrerPublication(const std::string& APort) {
    LancerDonnees();
    ASSERT_FALSE(HasFatalFailure());
    EcrireReglages(APort);
    LancerServeur();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(AttendreReponse(APort)) << FServeur->Sortie();
  }

  // The servers started with the console listening (ASections, more sections of the
  // settings), the spaces answering on their own port.
  void DemarrerConsole(const std::string& ASections = "") {
    const std::string espaces = PortLibre();
    LancerDonnees();
    ASSERT_FALSE(HasFatalFailure());
    EcrireReglages(espaces,
                   "<PARAMETRESSERVICEWEBADMIN VERSION=\"1\"><ADMINISTRABLE>1</ADMINISTRABLE>"
                   "</PARAMETRESSERVICEWEBADMIN>" +
                       ASections);
    LancerServeur();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(AttendreReponse(espaces)) << FServeur->Sortie();
  }

  // What curl prints for a page of the console (AOptions before the address), from this
  // machine.
  std::string PageConsole(const std::string& APage, std::vector<std::string> AOptions = {}) {
    std::vector<std::string> commande{Commande("curl"), "-s", "--max-time", "30"};
    commande.insert(commande.end(), AOptions.begin(), AOptions.end());
    commande.push_back("http://127.0.0.1:" + FPortConsole + "/calvane/administration/serveurhttp/" +
                       APage);
    TProgrammeLance curl(commande, {});
    if (!curl.AttendreFin(std::chrono::seconds(60))) return "curl ne répond pas";
    return curl.Sortie();
  }

  // The reply to an rpc/encoded SOAP 1.1 call of the console's service, as curl gets it from
  // this machine (the console lets its own machine in until a users base is loaded).
  std::string AppelSoap(const std::string& AService, const std::string& AOperation,
                        const std::string& AParametres = "") {
    const std::string espace = "urn:CvSvcAdminServeurHttp-Port" + AService;
    const std::string enveloppe =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
        "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\" "
        "soap:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\"><soap:Body><ns:" +
        AOperation + " xmlns:ns=\"" + espace + "\">" + AParametres + "</ns:" + AOperation +
        "></soap:Body></soap:Envelope>";
    return PageConsole(AService, {"-H", "Content-Type: text/xml; charset=utf-8", "-H",
                                  "SOAPAction: \"" + espace + "#" + AOperation + "\"",
                                  "--data-binary", enveloppe});
  }

  // The toolkit's loop comes before ours, on the same context.
  const bool FApplication = (ApplicationBoutEnBout(), true);
  TBouclePrincipale FBoucle;
  fs::path FDossier;
  // The programs' run folder, where their pipes' sockets lie.
  fs::path FDossierExecution;
  std::vector<std::pair<std::string, std::string>> FEnvironnement;
  std::unique_ptr<TRelaisErreursQt> FRelais;
  std::vector<std::string> FPortsLibres;
  // The services of the machine's table that the test may have installed.
  std::vector<std::string> FServicesInstalles;
  std::unique_ptr<TProgrammeLance> FDonnees;
  std::unique_ptr<TProgrammeLance> FServeur;
  std::string FPortDonnees;
  std::string FVersion;
  // The port of the server's own administration console (its -Port).
  std::string FPortConsole;
};

}  // namespace calvane::essai
