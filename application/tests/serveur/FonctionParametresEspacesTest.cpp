// The first call of a space's session through the listener, over the demonstration base.

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "application/options/OptionsWrapperServeurHttp.h"
#include "application/tests/serveur/EspacesServeurHttpEssai.h"
#include "shared/internet/StockageParametresInternet.h"

namespace calvane::espaces_essai {
namespace {

class FonctionParametresEspacesDemo : public EspacesApplicationServeurHttpBaseDemo {
 protected:
  boost::json::object PremierAppel(const std::string& APage) {
    boost::json::object reponse;
    AvecNavigateur([&] {
      TClientEssai navigateur;
      reponse = Ouvrir(navigateur, "VecteurNavigateu", APage);
    });
    if (const boost::json::value* donnees = reponse.if_contains("donnees"))
      return donnees->as_object();
    return reponse;
  }
};

// The school's mail settings are complete (no mail is sent here: only their being complete
// counts).
class FonctionParametresEspacesDemoCourriel : public FonctionParametresEspacesDemo {
 protected:
  void AvantDemarrage() override {
    TypeParametresSmtp smtp = ParametresSmtpParDefaut();
    smtp.Confirmes = true;
    smtp.NomServeur = "127.0.0.1";
    smtp.PortTcpServeur = 27025;
    smtp.NomExpediteur = "Collège de la Démonstration";
    smtp.AdresseExpediteur = "vie.scolaire@college.demo";
    TStockageParametresInternet::Ecrire(smtp);
  }
};

// The demonstration school: ten one-hour slots a day, Monday to Friday, weeks A and B named
// "Q1" and "Q2", the parents' mobile space published, the parents allowed to recover their
// login details, and no mail settings.
TEST_F(FonctionParametresEspacesDemo, TheFirstCallOfAParentsSessionAnswersTheCalendar) {
  const boost::json::object donnees = PremierAppel("parent.html");
  ASSERT_TRUE(donnees.contains("General")) << boost::json::serialize(donnees);
  EXPECT_EQ(donnees.at("FenetreDebug"), 0);
  EXPECT_FALSE(donnees.contains("AvecDebug"));
  EXPECT_TRUE(donnees.at("DateServeurHttp").at("V").is_string());
  EXPECT_EQ(donnees.at("AvecEspaceMobile"), true);
  EXPECT_EQ(donnees.at("Nom").at("L"), "Espace Parents");

  const boost::json::object& general = donnees.at("General").as_object();
  const std::string version(general.at("Version").as_string());
  EXPECT_EQ(general.at("UrlManuel").as_string(),
            "https://www.calvane.fr/redirect.php?produit=CV&page=GuideEspaceParent&version=" +
                version.substr(version.rfind(' ') + 1));
  EXPECT_EQ(general.at("AvecChoixConnexion"), false);
  EXPECT_EQ(general.at("PlacesParJour"), 10);
  EXPECT_EQ(general.at("PlacesParHeure"), 1);
  EXPECT_EQ(general.at("ListeHeures").as_array().size(), 11u);
  EXPECT_EQ(general.at("JoursOuvres").at("V"), "[1..5]");
  const auto& demiJournees = general.at("DemiJourneesOuvrees").as_array();
  ASSERT_EQ(demiJournees.size(), 2u);
  EXPECT_EQ(demiJournees[0].at("V"), "[1..5]");
  EXPECT_EQ(demiJournees[1].at("V"), "[1..5]");
  EXPECT_EQ(general.at("DomainesFrequences").as_array().size(), 3u);
  EXPECT_EQ(general.at("LibellesFrequences"), boost::json::parse(R"(["", "Q1", "Q2", ""])"));
  EXPECT_EQ(general.at("TailleMaxAppreciation").as_array().size(), 7u);
  EXPECT_EQ(general.at("BaremeNotation").at("V"), "20,00");
  EXPECT_TRUE(general.at("JourOuvre").at("V").is_string());
  const auto& periodes = general.at("ListePeriodes").as_array();
  ASSERT_FALSE(periodes.empty());
  EXPECT_EQ(periodes[0].at("L"), "Trimestre 1");
  EXPECT_EQ(general.at("AvecRecuperationInfosConnexion"), false);
  EXPECT_EQ(general.at("periodeConsultation").at("V"), "[1..52]");
  // What the page draws its login and calendar with is still there.
  for (const char* membre :
       {"NomEtablissement", "PremierLundi", "PremiereDate", "DerniereDate", "PremiereHeure"})
    EXPECT_TRUE(general.contains(membre)) << membre;
}

TEST_F(FonctionParametresEspacesDemoCourriel, ParentsMayRecoverTheirLoginDetailsByMail) {
  EXPECT_EQ(PremierAppel("parent.html").at("General").at("AvecRecuperationInfosConnexion"), true);
}

// The server program's debug switch and debugging window, as its options hold them when the
// session opens.
TEST_F(FonctionParametresEspacesDemo, TheDebugSwitchesOfTheServerProgramReachThePage) {
  TypeOptionsApplicationServeurHttp& options = OptionsApplicationServeurHttp();
  const TypeOptionsApplicationServeurHttp avant = options;
  options.Debug = true;
  options.FenetreDebug = HttpFenetreDebug_AccessibleLimite;
  const boost::json::object donnees = PremierAppel("eleve.html");
  options = avant;
  EXPECT_EQ(donnees.at("AvecDebug"), true);
  EXPECT_EQ(donnees.at("FenetreDebug"), 1);
  // The pupils' desktop space: its mobile space is published or not, never missing.
  EXPECT_TRUE(donnees.at("AvecEspaceMobile").is_bool());
}

}  // namespace
}  // namespace calvane::espaces_essai
