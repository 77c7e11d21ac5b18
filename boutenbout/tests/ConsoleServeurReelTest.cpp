// The real web server's own administration console, called with SOAP as a peer calls it, while
// the administration program's window administers the same server: what the console answers
// and what it changes are what the window shows.

#include <gtest/gtest.h>

#include <QApplication>
#include <regex>
#include <string>

#include "admin/pages/FrameConfigMajAS.h"
#include "boutenbout/tests/FenetreAdministrationEssai.h"
#include "ui/controls/QSSkinCheckBox.h"
#include "ui/controls/QSbsSkinCtrls.h"

namespace calvane {
namespace {

class ConsoleServeurReel : public essai::FenetreAdministrationEssai {
 protected:
  // The servers started with the console listening, the spaces on their own port, and the
  // window over them.
  void DemarrerAvecConsole() {
    DemarrerConsole();
    ASSERT_FALSE(HasFatalFailure());
    OuvrirFenetre();
  }

  // The text of the reply's first element of that name; "absent" when there is none. The
  // supervision's document travels as the text of a string, its elements escaped.
  static std::string Element(const std::string& AReponse, const std::string& ANom) {
    std::smatch lu;
    if (std::regex_search(AReponse, lu,
                          std::regex("(?:<|&lt;)" + ANom + "(?: [^>]*)?(?:>|&gt;)([^<&]*)")))
      return lu[1];
    return "absent";
  }

  // What the console's state service and its supervision say of the server, in one line.
  std::string EtatConsole() {
    const std::string etat = AppelSoap("EtatServeurHttp", "GetInfosEtatServeurHttp");
    const std::string surveillance = AppelSoap("SurveillanceServeurHttp", "GetInformations");
    return "connecté " + Element(etat, "ConnecteAuServeur") + ", actif " + Element(etat, "Actif") +
           ", base chargée " + Element(surveillance, "BASECHARGEE") + ", site publié " +
           Element(surveillance, "SITEPUBLIE") + ", connecté " +
           Element(surveillance, "CONNECTEAUSERVEUR");
  }
};

// Publishing, as the window's banner stops and starts it, is what the console says: its state
// and its supervision follow each step, and both see the data server and the loaded base.
TEST_F(ConsoleServeurReel, TheConsolesStateFollowsThePublicationThatTheWindowStopsAndStarts) {
  DemarrerAvecConsole();
  ASSERT_FALSE(HasFatalFailure());
  const char* publie =
      "connecté true, actif true, base chargée true, site publié true, connecté true";
  EXPECT_EQ(EtatConsole(), publie);
  CommandePublication("Arrêter la publication");
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(EtatConsole(),
            "connecté true, actif false, base chargée true, site publié false, connecté true");
  CommandePublication("Publier");
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(EtatConsole(), publie);
  EXPECT_EQ(MessagesRecus(), "");
  FermerEtArreter();
}

// The automatic update set from the console reaches the server's update client: the window's
// update page then shows it, hour and start-up choice included.
TEST_F(ConsoleServeurReel, AnUpdateSettingMadeFromTheConsoleIsWhatTheWindowsUpdatePageShows) {
  DemarrerAvecConsole();
  ASSERT_FALSE(HasFatalFailure());
  // Each choice the other way round from the server's, another hour.
  const TypeParamClientSvcMaj avant = ParametresMaj();
  const bool automatique = !avant.OptionsMaj.Contient(osmMajAutomatique);
  const bool auDemarrage = !avant.MajDemarrage;
  const int32_t heure = avant.HeureMaj == 180 ? 240 : 180;
  const auto booleen = [](bool AValeur) { return std::string(AValeur ? "true" : "false"); };

  const std::string reponse =
      AppelSoap("ParametresMiseAJourAutomatique", "SetParametresMiseAJourAutomatique",
                "<AParametres><Active>" + booleen(automatique) + "</Active><HeureFixe>" +
                    std::to_string(heure) + "</HeureFixe><AuDemarrage>" + booleen(auDemarrage) +
                    "</AuDemarrage></AParametres>");
  EXPECT_NE(reponse.find("SetParametresMiseAJourAutomatiqueResponse"), std::string::npos)
      << reponse;
  EXPECT_EQ(reponse.find("Fault"), std::string::npos) << reponse;

  const TypeParamClientSvcMaj apres = ParametresMaj();
  EXPECT_EQ(apres.OptionsMaj.Contient(osmMajAutomatique), automatique);
  EXPECT_EQ(apres.HeureMaj, heure);
  EXPECT_EQ(apres.MajDemarrage, auDemarrage);
  // The other choices stay as they were.
  EXPECT_EQ(apres.OptionsMaj.Contient(osmMajHeureFixe), avant.OptionsMaj.Contient(osmMajHeureFixe));

  auto* page = OuvrirPage<TFrameConfigMajAS>("MISEAJOUR");
  ASSERT_NE(page, nullptr);
  QApplication::processEvents();
  TQSSkinCheckBox& caseMaj = page->cbMajDesQuePossible().isVisible() ? page->cbMajDesQuePossible()
                                                                     : page->cbMajHeureFixe();
  EXPECT_EQ(caseMaj.Checked(), automatique);
  EXPECT_EQ(page->cbMajDemarrage().Checked(), auDemarrage);
  EXPECT_EQ(MessagesRecus(), "");
  FermerEtArreter();
}

}  // namespace
}  // namespace calvane
