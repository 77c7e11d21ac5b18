// The real web server's own console called by a peer with what it should refuse or keep to
// itself: secrets sent to its services, names of sections that are not journals, ports that
// are not ports, a publication that cannot start.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "boutenbout/tests/EnvironnementBoutEnBout.h"

namespace calvane {
namespace {

namespace fs = std::filesystem;

class ConsoleGardesServeurReel : public essai::EnvironnementBoutEnBout {
 protected:
  fs::path FichierReglages() const {
    return FDossier / "donnees" / "Serveurs" / "Essai" / "ServeurHttpCalvane.xcfg";
  }
  static std::string Lire(const fs::path& AFichier) {
    std::ifstream flux(AFichier, std::ios::binary);
    std::stringstream texte;
    texte << flux.rdbuf();
    return texte.str();
  }
  static bool EstFaute(const std::string& AReponse) {
    return AReponse.find("Fault>") != std::string::npos;
  }
  // The files of the console's traces that the server wrote under the test's folder.
  std::vector<fs::path> FichiersTraces() const {
    std::vector<fs::path> fichiers;
    for (const fs::directory_entry& entree : fs::recursive_directory_iterator(FDossier))
      if (entree.is_regular_file() && entree.path().parent_path().filename() == "Traces" &&
          entree.path().parent_path().parent_path().filename() == "Console")
        fichiers.push_back(entree.path());
    return fichiers;
  }
};

// The console's traces on, the mail server's and the ENT's passwords set through the console:
// the file, read on disk or through the journal page, has them masked, and only the server's
// account may read it.
TEST_F(ConsoleGardesServeurReel, TheConsolesTracesMaskThePasswordsAndAreReadableByTheOwnerOnly) {
  DemarrerConsole();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_NE(PageConsole("log.html?n=Console_Traces&a=activer").find("Journal : <B>Console_Traces"),
            std::string::npos);
  const std::string smtp = "SmtpSecret-4821";
  const std::string ent = "EntSecret-9157";
  AppelSoap("ParametresMessagerie", "SetParametresMessagerie",
            "<AParametres><NomServeur>smtp.lycee.example</NomServeur><PortTcpServeur>25"
            "</PortTcpServeur><AvecAuthentification>true</AvecAuthentification><Identifiant>"
            "envoi</Identifiant><MotDePasse>" +
                smtp + "</MotDePasse><TimeOut>30</TimeOut></AParametres>");
  AppelSoap("PublicationENT", "SetMotDePasseIdentifiantENT", "<AMdp>" + ent + "</AMdp>");

  const std::string liste = PageConsole("log.html?n=Console_Traces");
  std::smatch lu;
  ASSERT_TRUE(std::regex_search(liste, lu, std::regex("n=Console_Traces&d=([0-9-]+)>"))) << liste;
  const std::string page = PageConsole("log.html?n=Console_Traces&d=" + std::string(lu[1]));
  EXPECT_NE(page.find("<MotDePasse>********</MotDePasse>"), std::string::npos) << page;
  EXPECT_NE(page.find("<AMdp>********</AMdp>"), std::string::npos) << page;
  EXPECT_NE(page.find("<Identifiant>envoi</Identifiant>"), std::string::npos) << page;

  const std::vector<fs::path> fichiers = FichiersTraces();
  ASSERT_EQ(fichiers.size(), 1u);
  const std::string contenu = Lire(fichiers[0]);
  EXPECT_EQ(contenu, page);
  for (const std::string& secret : {smtp, ent}) {
    EXPECT_EQ(page.find(secret), std::string::npos) << page;
    EXPECT_EQ(contenu.find(secret), std::string::npos);
  }
  EXPECT_EQ(fs::status(fichiers[0]).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  ArreterServeur();
}

// The journals' stored state is asked by the name of its section: a section of settings or a
// name that keeps no journal's state is a fault and the file stays byte for byte; a journal's
// section is written.
TEST_F(ConsoleGardesServeurReel, AJournalsStateUnderANameThatIsNoJournalIsRefusedAndLosesNothing) {
  DemarrerConsole();
  ASSERT_FALSE(HasFatalFailure());
  const std::string avant = Lire(FichierReglages());
  ASSERT_NE(avant.find("<PARAMETRESPUBLICATION"), std::string::npos);
  for (const char* nom : {"PARAMETRESPUBLICATION", "PARAMETRESSERVICENT", "JournalInconnu"})
    for (const char* actif : {"true", "false"}) {
      const std::string reponse = AppelSoap(
          "ConfigurationServeur", "SetJournauxActif",
          std::string("<ANomJournal>") + nom + "</ANomJournal><AActif>" + actif + "</AActif>");
      EXPECT_TRUE(EstFaute(reponse)) << nom << " " << actif << ": " << reponse;
      EXPECT_NE(reponse.find(nom), std::string::npos) << reponse;
      EXPECT_EQ(Lire(FichierReglages()), avant) << nom << " " << actif;
    }
  const std::string reponse =
      AppelSoap("ConfigurationServeur", "SetJournauxActif",
                "<ANomJournal>TRACES_ICS</ANomJournal><AActif>true</AActif>");
  EXPECT_FALSE(EstFaute(reponse)) << reponse;
  const std::string apres = Lire(FichierReglages());
  EXPECT_NE(apres.find("<TRACES_ICS ACTIF=\"1\""), std::string::npos) << apres;
  EXPECT_NE(apres.find("<PUBLICATIONAUTOMATIQUE>1</PUBLICATIONAUTOMATIQUE>"), std::string::npos)
      << apres;
  ArreterServeur();
}

// The private port takes only a port; a publication on a port that another program holds is
// answered with a fault, the site left unpublished.
TEST_F(ConsoleGardesServeurReel, APortThatIsNoPortIsRefusedAndAFailedPublicationIsAFault) {
  DemarrerConsole();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_FALSE(EstFaute(AppelSoap("PublicationServeur", "Arreter")));
  const std::string avant = Lire(FichierReglages());
  for (const char* port : {"abc", "99999", "0"}) {
    const std::string reponse =
        AppelSoap("PublicationServeur", "SetPortPrive", std::string("<APort>") + port + "</APort>");
    EXPECT_TRUE(EstFaute(reponse)) << port << ": " << reponse;
    EXPECT_EQ(Lire(FichierReglages()), avant) << port;
  }
  // The data server listens there.
  EXPECT_FALSE(EstFaute(
      AppelSoap("PublicationServeur", "SetPortPrive", "<APort>" + FPortDonnees + "</APort>")));
  const std::string reponse = AppelSoap("PublicationServeur", "Publier");
  EXPECT_TRUE(EstFaute(reponse)) << reponse;
  EXPECT_NE(reponse.find("Le serveur HTTP n'a pas pu démarrer."), std::string::npos) << reponse;
  const std::string surveillance = AppelSoap("SurveillanceServeurHttp", "GetInformations");
  EXPECT_TRUE(std::regex_search(surveillance, std::regex("(?:<|&lt;)SITEPUBLIE(?:>|&gt;)false")))
      << surveillance;
  ArreterServeur();
}

// The rich client's parameter file, once the console has given the server's outside address,
// is sent as binary data (an empty reply carries no content type at all).
TEST_F(ConsoleGardesServeurReel, TheRichClientsParameterFileIsBinaryData) {
  DemarrerConsole();
  ASSERT_FALSE(HasFatalFailure());
  const std::string reglage =
      AppelSoap("ConfigurationServeur", "SetInfosConnexionExterneClientLourd",
                "<AParametres><Designation>Lycée</Designation><AdresseExterne>ent.lycee.example"
                "</AdresseExterne><PortExterne>49300</PortExterne></AParametres>");
  ASSERT_FALSE(EstFaute(reglage)) << reglage;
  const std::string reponse = PageConsole("ParamClient.pccvn", {"-D", "-"});
  EXPECT_NE(reponse.find("HTTP/1.1 200"), std::string::npos) << reponse;
  EXPECT_TRUE(std::regex_search(
      reponse, std::regex("\r\nContent-Type: application/binary[;\r]", std::regex::icase)))
      << reponse;
  EXPECT_NE(reponse.find("\r\n\r\nServeur=Lycée:ent.lycee.example:49300"), std::string::npos)
      << reponse;
  ArreterServeur();
}

}  // namespace
}  // namespace calvane
