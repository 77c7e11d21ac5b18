// The data server moved while the real web server runs: the address and port that the
// administrator gives the server through its console are where the server reconnects, without
// being restarted.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "boutenbout/tests/EnvironnementBoutEnBout.h"

namespace calvane {
namespace {

namespace fs = std::filesystem;

class ServeurDonneesDeplace : public essai::EnvironnementBoutEnBout {
 protected:
  // The server's application journal: how its connection and its publication went.
  std::string JournalApplication() const {
    std::string texte;
    std::error_code erreur;
    const fs::path dossier =
        FDossier / "donnees" / "Serveurs" / "Essai" / "Journaux" / "ServeurHttp" / "Application";
    for (const fs::directory_entry& entree : fs::directory_iterator(dossier, erreur)) {
      std::ostringstream contenu;
      contenu << std::ifstream(entree.path()).rdbuf();
      texte += contenu.str();
    }
    return texte;
  }

  // Whether the console says the spaces are published. The wait asks the console, whose port
  // stays taken: a client polling the spaces' port while nothing listens there may be given
  // that very port as its own and connect to itself, which keeps the server from taking it back.
  bool Publie() {
    return AppelSoap("EtatServeurHttp", "GetInfosEtatServeurHttp")
               .find("<Actif xsi:type=\"xsd:boolean\">true<") != std::string::npos;
  }
};

// The data server ends and another starts on another port; the console names the new port
// (no password: the stored one stays): the server's next attempt reaches it, loads the base and
// publishes the spaces again.
TEST_F(ServeurDonneesDeplace, TheServerReconnectsWhereTheConsoleSaysTheDataServerNowIs) {
  const std::string espaces = PortLibre();
  LancerDonnees();
  ASSERT_FALSE(HasFatalFailure());
  EcrireReglages(espaces,
                 "<PARAMETRESSERVICEWEBADMIN VERSION=\"1\"><ADMINISTRABLE>1</ADMINISTRABLE>"
                 "</PARAMETRESSERVICEWEBADMIN>");
  LancerServeur();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(Pomper([&] { return Publie(); })) << JournalApplication();
  ASSERT_EQ(StatutHttp(espaces), "200");
  const std::string ancien = FPortDonnees;

  FDonnees->Terminer();
  ASSERT_TRUE(FDonnees->AttendreFin(KDelai));
  ASSERT_TRUE(Pomper([&] { return !Publie(); })) << JournalApplication();
  LancerDonnees();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_NE(FPortDonnees, ancien);
  const std::string reponse =
      AppelSoap("ParametresConnexionServiceNTClient", "SetParametresConnexionServiceNTClient",
                "<AParametres><Adresse>127.0.0.1</Adresse><Port>" + FPortDonnees +
                    "</Port><Login></Login><MotDePasse></MotDePasse></AParametres>");
  ASSERT_NE(reponse.find("SetParametresConnexionServiceNTClientResponse"), std::string::npos)
      << reponse;

  ASSERT_TRUE(Pomper([&] { return Publie(); })) << JournalApplication();
  EXPECT_EQ(StatutHttp(espaces), "200");
  const std::string etat = AppelSoap("EtatServeurHttp", "GetInfosEtatServeurHttp");
  EXPECT_NE(etat.find("<ConnecteAuServeur xsi:type=\"xsd:boolean\">true<"), std::string::npos)
      << etat;
  ArreterServeur();
}

}  // namespace
}  // namespace calvane
