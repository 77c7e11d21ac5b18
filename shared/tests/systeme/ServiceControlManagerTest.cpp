#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/services/TableServices.h"
#include "shared/systeme/ServiceControlManager.h"
#include "shared/tests/systeme/DossierEssai.h"

namespace calvane {
namespace {

const auto KSansAttente = [](uint32_t) {};

TEST(ServiceControlManager, InstallsListsSortedAndFiltersByTitleAndProgram) {
  TDossierEssai dossier;
  EXPECT_FALSE(TServiceControlManager::IlExisteUnServiceQuelm());
  ASSERT_TRUE(TServiceControlManager::InstallerServiceNT(
      "B", "beta serveur", "desc B", "/opt/b/serveur", "-Serveur \"x\"", "CALVANE", {"HTTP"}));
  ASSERT_TRUE(TServiceControlManager::InstallerServiceNT("A", "Alpha serveur", "desc A",
                                                         "/opt/a/serveur", "", "", {}));
  EXPECT_FALSE(TServiceControlManager::InstallerServiceNT("A", "autre", "", "/x", "", "", {}));
  EXPECT_FALSE(TServiceControlManager::InstallerServiceNT("../x", "t", "", "/x", "", "", {}));
  EXPECT_TRUE(TServiceControlManager::IlExisteUnServiceQuelm());

  const auto services = TServiceControlManager::ListerServicesQuelm("", "");
  ASSERT_EQ(services.size(), 2u);
  EXPECT_EQ(services[0].Titre, "Quelm - Alpha serveur");
  EXPECT_EQ(services[1].Titre, "Quelm - beta serveur");
  EXPECT_EQ(services[1].Executable, "\"/opt/b/serveur\" -Serveur \"x\" -svc");
  EXPECT_EQ(services[1].EtatEnClair(), "Arrêté");
  EXPECT_EQ(services[1].ModeDemarrageEnClair(), "Automatique");

  EXPECT_EQ(TServiceControlManager::ListerServicesQuelm("beta", "").size(), 1u);
  EXPECT_EQ(TServiceControlManager::ListerServicesQuelm("Beta", "").size(), 0u);
  EXPECT_EQ(TServiceControlManager::ListerServicesQuelm("", "/OPT/A/").size(), 1u);
  EXPECT_EQ(TServiceControlManager::ListerServicesWindowsDExe({"/opt/a", "/opt/"}),
            (std::vector<std::string>{"A", "A", "B"}));
  EXPECT_TRUE(TServiceControlManager::ChangerDescriptionServiceNT("A", "nouvelle"));
  EXPECT_EQ(TServiceControlManager::ListerServicesQuelm("Alpha", "")[0].Description, "nouvelle");
}

TEST(ServiceControlManager, ServiceListNumbersFromOne) {
  TDossierEssai dossier;
  TServiceControlManager::InstallerServiceNT("A", "a", "", "/x", "", "", {});
  TServiceControlManager::InstallerServiceNT("B", "b", "", "/x", "", "", {});
  TListeServices liste;
  EXPECT_FALSE(liste.Charger(nullptr));
  EXPECT_EQ(liste.NombreServices(), 0u);
  TTableServices table;
  ASSERT_TRUE(liste.Charger(&table));
  ASSERT_EQ(liste.NombreServices(), 2u);
  EXPECT_EQ(liste.GetService(0), nullptr);
  EXPECT_EQ(liste.GetService(1)->Ident, "A");
  EXPECT_EQ(liste.GetService(2)->Ident, "B");
  EXPECT_EQ(liste.GetService(3), nullptr);
}

TEST(ServiceControlManager, StartsAndStopsAServiceProgram) {
  TDossierEssai dossier;
  // The switch added for services ends up as the shell's $0.
  ASSERT_TRUE(TServiceControlManager::InstallerServiceNT("Dormeur", "dormeur", "", "/bin/sh",
                                                         "-c \"exec sleep 30\"", "", {}));
  EXPECT_EQ(TServiceControlManager::EtatDuServiceNT("Dormeur"), 1u);
  // The program never reports itself running: the start stays pending and fails.
  uint32_t etat = 4, code = 99;
  const auto attente = [](uint32_t) { std::this_thread::sleep_for(std::chrono::milliseconds(50)); };
  EXPECT_FALSE(TServiceControlManager::ChangerEtatServiceNT("Dormeur", etat, code, attente));
  EXPECT_EQ(etat, 2u);
  EXPECT_EQ(code, 0u);
  etat = 1;
  EXPECT_TRUE(TServiceControlManager::ChangerEtatServiceNT("Dormeur", etat, code, attente));
  EXPECT_EQ(etat, 1u);
  etat = 0;
  EXPECT_TRUE(TServiceControlManager::ChangerEtatServiceNT("Dormeur", etat, code, KSansAttente));
  EXPECT_EQ(etat, 0u);
  EXPECT_FALSE(TServiceControlManager::ServiceNTEstInstalle("Dormeur"));
}

TEST(ServiceControlManager, RemovingReportsTheStateOfEachService) {
  TDossierEssai dossier;
  TServiceControlManager::InstallerServiceNT("A", "Serveur A", "", "/x", "", "", {});
  TServiceControlManager::InstallerServiceNT("B", "Serveur B", "", "/x", "", "", {});
  std::string message;
  TServiceControlManager::DesinstallerServicesQuelm("Serveur", message, KSansAttente);
  EXPECT_EQ(message,
            "Le service Quelm - Serveur A a été supprimé, il n'est plus enregistré comme service "
            "Windows.\r\nLe service Quelm - Serveur B a été supprimé, il n'est plus enregistré "
            "comme service Windows.");
  EXPECT_FALSE(TServiceControlManager::IlExisteUnServiceQuelm());
}

TEST(ServiceControlManager, UnknownServicesAndRequestsFail) {
  TDossierEssai dossier;
  uint32_t etat = 4, code = 0;
  EXPECT_FALSE(TServiceControlManager::ChangerEtatServiceNT("absent", etat, code, KSansAttente));
  TServiceControlManager::InstallerServiceNT("A", "a", "", "/x", "", "", {});
  etat = 7;
  EXPECT_FALSE(TServiceControlManager::ChangerEtatServiceNT("A", etat, code, KSansAttente));
  etat = 1;  // not running
  EXPECT_FALSE(TServiceControlManager::ChangerEtatServiceNT("A", etat, code, KSansAttente));
  EXPECT_EQ(TServiceControlManager::EtatDuServiceNT("absent"), 0u);
  EXPECT_FALSE(TServiceControlManager::DesinstallerServiceNT("absent"));
}

}  // namespace
}  // namespace calvane
