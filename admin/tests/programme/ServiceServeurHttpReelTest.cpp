// The Windows-service command of a server: a real web server installed, started and stopped
// through a private service table.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "admin/serveurs/EnregistrementCanalAdministration.h"
#include "admin/serveurs/GestionServeurAdministreServeurHttpCalvane.h"
#include "admin/serveurs/GestionServeursAdministres.h"
#include "admin/tests/ApplicationAdminEssai.h"
#include "admin/verrouillage/VerrouillageAdminAS.h"
#include "platform/services/TableServices.h"
#include "platform/tests/ProgrammePlaceEssai.h"
#include "shared/application/ImplInformationApplicationCustomMrv.h"
#include "shared/application/ListeServeursAdministresProduit.h"
#include "shared/systeme/ServiceControlManager.h"
#include "shared/tests/communication/CanalEssai.h"

namespace calvane {
namespace {

namespace fs = std::filesystem;

// The loop runs until the predicate holds: a server of the checked build takes a while to
// start.
template <class P>
bool PomperLongtemps(TEnvironnementCanal& AEnv, P APredicat, int ASecondes = 120) {
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(ASecondes);
  const auto reveil = AEnv.Boucle().DemarrerMinuterie(std::chrono::milliseconds(50), true, [] {});
  while (!APredicat() && std::chrono::steady_clock::now() < limite)
    AEnv.Boucle().TraiterUnMessage();
  AEnv.Boucle().ArreterMinuterie(reveil);
  return APredicat();
}

TEST(ServiceServeurHttpReel, TheServiceCommandInstallsStartsAndStopsARealServer) {
  essai::AssurerApplicationAdmin();
  TEnvironnementCanal env;
  const fs::path dossier = env.Dossier();
  const std::vector<std::pair<std::string, std::string>> environnement = {
      {"CALVANE_DOSSIER_DONNEES_PROGRAMME", (dossier / "donnees").string()},
      {"CALVANE_DOSSIER_DONNEES_APPLICATION", (dossier / "etat").string()},
      {"CALVANE_DOSSIER_CONFIG", (dossier / "config").string()},
      {"CALVANE_RUN_DIR", (dossier / "run").string()},
      {"CALVANE_TABLE_SERVICES", (dossier / "services").string()},
      {"CALVANE_MESSAGES_SANS_FENETRE", "1"},
      {"NOTIFY_SOCKET", ""}};
  for (const auto& [nom, valeur] : environnement) setenv(nom.c_str(), valeur.c_str(), 1);
  EnregistrerCanalAdministration();
  fs::create_directories(dossier / "bin");
  const fs::path programme = dossier / "bin" / "ServeurHttpCalvane";
  essai::PlacerProgramme(CALVANE_PROGRAMME_SERVEUR, programme);

  const TRef<IInformationApplication> information =
      Creer<TInformationApplicationCV>(TypeVersion{}, GA_ADMINSERVEURHTTP);
  const TRef<TVerrouillageAdminAS> verrou = Creer<TVerrouillageAdminAS>();
  const auto instanciateur = [&](const std::string& ANomTube, const std::string& AGUID) {
    return std::make_unique<TGestionServeurAdministreServeurHttpCalvane>(
        ANomTube, AGUID, TRef<IVerrouillageAdministrationAuthentification>(verrou.get()));
  };
  // A manager of a server still to be made: its identifier, the program to install.
  const std::string identifiant = "{4E1B7C2A-0D93-4F6E-A8B5-3C27D9E01F64}";
  std::unique_ptr<TGestionServeurAdministre> nouveau = instanciateur("", identifiant);
  nouveau->SetVersion(information->Version());
  nouveau->SetCheminCompletExe(programme.string());
  EXPECT_EQ(
      nouveau->MettreAJourActionGererServiceWindows().Libelle.rfind("Installer le service", 0), 0u);
  const std::string service = nouveau->GetParametresServicesNT()->Identifiant();
  nouveau->InstallerServiceWindows(true, true);
  EXPECT_TRUE(TServiceControlManager::ServiceNTEstInstalle(service));

  // The service runs the server, which lists itself with its service.
  TGestionServeursAdministres serveurs(OuvrirListeServeursAdministres(*information),
                                       information->Version(), instanciateur, 2147483647);
  verrou->SetListe(&serveurs);
  TGestionServeurAdministre* gestion = nullptr;
  ASSERT_TRUE(PomperLongtemps(env, [&] {
    serveurs.Charger();
    for (TGestionServeurAdministre* serveur : serveurs.GetServeurs())
      if (serveur->IdentifiantServiceWindows() == service) gestion = serveur;
    return gestion != nullptr;
  }));
  verrou->SetServeurCourant(gestion);
  ASSERT_TRUE(PomperLongtemps(env, [&] { return gestion->GetEtat() != ESA_Eteint; }));
  ASSERT_TRUE(PomperLongtemps(env, [&] { return gestion->LanceServiceWindows(); }));
  EXPECT_EQ(gestion->MettreAJourActionGererServiceWindows().Libelle.rfind("Arrêter le service", 0),
            0u);

  // Stopped by the same command, after the super-user's authentication (no password here).
  gestion->ExecuterActionGererServiceWindows();
  EXPECT_EQ(TServiceControlManager::EtatDuServiceNT(service), 1u);
  EXPECT_TRUE(gestion->EstVerrouille());
  EXPECT_EQ(gestion->MettreAJourActionGererServiceWindows().Libelle.rfind("Démarrer le service", 0),
            0u);

  serveurs.Vider();
  TTableServices().Arreter(service);
  TTableServices().Supprimer(service);
  for (const auto& [nom, valeur] : environnement) unsetenv(nom.c_str());
}

}  // namespace
}  // namespace calvane
