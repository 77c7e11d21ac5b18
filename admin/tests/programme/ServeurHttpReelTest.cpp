// The administration program's managers beside a real web server and the data-server
// stand-in, each a process of its own.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "admin/serveurs/EnregistrementCanalAdministration.h"
#include "admin/serveurs/GestionServeursAdministres.h"
#include "admin/verrouillage/VerrouillageAdminAS.h"
#include "foundation/erreurs/ExceptionSerialisable.h"
#include "platform/processus/ProgrammeLance.h"
#include "shared/administration/I_MessagesServeur.h"
#include "shared/administration/I_NotificationsProgression.h"
#include "shared/administration/I_NotifieurCSMiseAJour.h"
#include "shared/administration/I_ServiceASAuthentification.h"
#include "shared/administration/I_ServiceAdministrationApplicatifServeur.h"
#include "shared/application/ImplInformationApplicationCustomMrv.h"
#include "shared/application/ListeServeursAdministresProduit.h"
#include "shared/tests/communication/CanalEssai.h"

namespace calvane {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr auto KDelai = 60s;

TEST(ServeurHttpReel, IsFoundConnectedUnlockedWithoutDialogRelabelledAndLocked) {
  TEnvironnementCanal env;
  const fs::path dossier = env.Dossier();
  const std::vector<std::pair<std::string, std::string>> environnement = {
      {"CALVANE_DOSSIER_DONNEES_PROGRAMME", (dossier / "donnees").string()},
      {"CALVANE_DOSSIER_DONNEES_APPLICATION", (dossier / "etat").string()},
      {"CALVANE_DOSSIER_CONFIG", (dossier / "config").string()},
      {"CALVANE_RUN_DIR", (dossier / "run").string()},
      {"CALVANE_SERVICE", ""},
      {"NOTIFY_SOCKET", ""}};
  for (const auto& [nom, valeur] : environnement) setenv(nom.c_str(), valeur.c_str(), 1);
  EnregistrerCanalAdministration();

  TProgrammeLance donnees(
      {CALVANE_SERVEUR_DONNEES_ESSAI, "--base-demo", "--journal", "/dev/stdout"}, {});
  ASSERT_TRUE(donnees.AttendreSortie("\nVERSION ", KDelai)) << donnees.Sortie();
  std::smatch lu;
  const std::string entete = donnees.Sortie();
  ASSERT_TRUE(std::regex_search(entete, lu, std::regex("PORT ([0-9]+)\nVERSION ([0-9.]+)\n")))
      << entete;
  const std::string portDonnees = lu[1], version = lu[2];
  // The program's copy in a folder of its own, its options beside it.
  fs::create_directories(dossier / "bin");
  const fs::path programme = dossier / "bin" / "ServeurHttpCalvane";
  fs::copy_file(CALVANE_PROGRAMME_SERVEUR, programme);
  std::ofstream(dossier / "bin" / "Options CommunProduits_ServeurHttpCalvane_POD.xml")
      << "<Options><Boolean nom=\"autoriserlancementserveursansservicent\" val=\"-1\"/></Options>";
  fs::create_directories(dossier / "donnees" / "Serveurs" / "Admin");
  std::ofstream(dossier / "donnees" / "Serveurs" / "Admin" / "ServeurHttpCalvane.xcfg")
      << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><ROOT VERSION=\"" << version
      << "\"><PARAMETRESSERVICENT VERSION=\"1\"><ADRESSEIPSERVEUR>127.0.0.1</ADRESSEIPSERVEUR>"
         "<PORTTCPSERVEUR>"
      << portDonnees << "</PORTTCPSERVEUR></PARAMETRESSERVICENT></ROOT>";
  const std::string portConsole = std::to_string(21000 + ::getpid() % 20000);
  TProgrammeLance serveur({programme.string(), "-Serveur", "Admin", "-Port", portConsole},
                          environnement);
  ASSERT_TRUE(serveur.AttendreSortie("Serveur démarré", KDelai)) << serveur.Sortie();

  const TRef<IInformationApplication> information =
      Creer<TInformationApplicationCV>(TypeVersion{}, GA_ADMINSERVEURHTTP);
  TRef<TVerrouillageAdminAS> verrou = Creer<TVerrouillageAdminAS>();
  bool dialogue = false;
  TGestionServeursAdministres serveurs(
      OuvrirListeServeursAdministres(*information), information->Version(),
      [&](const std::string& ANomTube, const std::string& AGUID) {
        auto gestion = std::make_unique<TGestionServeurAdministre>(
            ANomTube, AGUID, TRef<IVerrouillageAdministrationAuthentification>(verrou.get()));
        gestion->SetSaisieMotDePasse([&](const std::string&, std::string&) {
          dialogue = true;
          return false;
        });
        return gestion;
      },
      2147483647);
  verrou->SetListe(&serveurs);
  serveurs.Charger();
  ASSERT_EQ(serveurs.GetServeurs().size(), 1u) << serveur.Sortie();
  TGestionServeurAdministre& gestion = *serveurs.GetServeurs().front();
  verrou->SetServeurCourant(&gestion);
  ASSERT_TRUE(env.Pomper([&] { return gestion.GetEtat() != ESA_Eteint; })) << serveur.Sortie();
  EXPECT_TRUE(gestion.EstVerrouille());
  EXPECT_FALSE(gestion.Nom().empty());

  EXPECT_TRUE(gestion.AuthentifierSuperUtilisateur());
  EXPECT_FALSE(dialogue);
  EXPECT_FALSE(gestion.EstVerrouille());
  ASSERT_TRUE(gestion.ModifierLibelles("Lycée Jean Moulin", "Salle serveur"));
  EXPECT_EQ(gestion.Nom(), "Lycée Jean Moulin");
  EXPECT_EQ(gestion.Descriptif(), "Salle serveur");

  verrou->Verrouiller();
  EXPECT_TRUE(gestion.EstVerrouille());
  const auto service = gestion.Proxy<IServiceAdministrationApplicatifServeur>();
  ASSERT_NE(service, nullptr);
  EXPECT_THROW(service->AffecterLibelles("Autre", ""), Exception);
  gestion.ForcerActualisation(true);
  EXPECT_EQ(gestion.Nom(), "Lycée Jean Moulin");

  serveurs.Vider();
  serveur.Terminer();
  const std::optional<int> code = serveur.AttendreFin(KDelai);
  ASSERT_TRUE(code) << serveur.Sortie();
  EXPECT_EQ(*code, 0) << serveur.Sortie();
  for (const auto& [nom, valeur] : environnement) unsetenv(nom.c_str());
}

}  // namespace
}  // namespace calvane
