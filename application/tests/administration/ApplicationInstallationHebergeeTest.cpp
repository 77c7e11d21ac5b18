/*
 * Tests the hosted installation application, the web administration settings and the choice of the
 * message application. The fixture points the service table at a temporary folder through an
 * environment variable and keeps the settings in memory, so the tests look at real table entries
 * and at a save counter. Waits are recorded instead of spent, and administrator rights are a plain
 * flag. Tests build an application from a parameter text and options, call Run, then read the
 * table again to see what changed.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "application/administration/ApplicationInstallationHebergee.h"
#include "application/administration/ApplicationMinAffichageMessage.h"
#include "application/administration/ParametresServiceWebAdmin.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "http/tests/PersistanceMemoire.h"
#include "platform/services/TableServices.h"
#include "shared/options/OptionsWrapperCommunProduits.h"
#include "shared/systeme/ServiceControlManager.h"

namespace calvane {
namespace {

constexpr const char* KIdent = "CalvaneEssaiInstallation";

// Replaces the two hooks that depend on the machine, the administrator check and the wait.
// Administrateur must be set before Run to have an effect on it.
class TApplicationEssai : public TApplicationInstallationHebergee {
 public:
  using TApplicationInstallationHebergee::TApplicationInstallationHebergee;
  bool Administrateur = true;
  // The waits asked for, in milliseconds: none is spent.
  std::vector<uint32_t> Attentes;

 protected:
  bool EstAdministrateur() override { return Administrateur; }
  std::function<void(uint32_t)> AttenteServiceNT() override {
    // The function captures this, so it must not be called after the application is destroyed.
    return [this](uint32_t AMillisecondes) { Attentes.push_back(AMillisecondes); };
  }
};

class ApplicationInstallation : public ::testing::Test {
 protected:
  // The process number in the folder name keeps test processes running at the same time from
  // sharing a table.
  ApplicationInstallation()
      : FDossier(std::filesystem::temp_directory_path() /
                 ("calvane-services-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(FDossier);
    ::setenv("CALVANE_TABLE_SERVICES", FDossier.c_str(), 1);
    FParametres = Creer<TPersistanceMemoire>();
    // The service runs a shell that only waits; "-svc" is its $0.
    FServiceNT =
        Creer<TParametresServiceNTStd>(KIdent, "Quelm - Essai", "Description nouvelle", "/bin/sh",
                                       "-c \"sleep 30\"", "", std::vector<std::string>{});
  }
  // The order matters: the service is asked to change state and is uninstalled while the variable
  // still designates the test's table, and the folder goes last. This also runs for tests that
  // installed nothing. The empty wait function makes the state change spend no time.
  ~ApplicationInstallation() override {
    uint32_t etat = 1, code = 0;
    TServiceControlManager::ChangerEtatServiceNT(KIdent, etat, code, [](uint32_t) {});
    TServiceControlManager::DesinstallerServiceNT(KIdent);
    ::unsetenv("CALVANE_TABLE_SERVICES");
    std::filesystem::remove_all(FDossier);
  }

  // The last argument counts the requests to update the installation version. It captures the
  // fixture, which outlives the applications local to a test.
  std::unique_ptr<TApplicationEssai> Application(const std::string& AParametre, uint32_t AOptions) {
    return CreerPossede<TApplicationEssai>(nullptr, AParametre, AOptions, FServiceNT, nullptr,
                                           FParametres, [this] { ++FMisesAJour; });
  }

  std::filesystem::path FDossier;
  TRef<TPersistanceMemoire> FParametres;
  TRef<IParametresServicesNT> FServiceNT;
  int FMisesAJour = 0;
};

// The same empty parameter installs a service and stores a port in the next test; here the missing
// entry and zero saves show that the refusal comes before both.
TEST_F(ApplicationInstallation, WithoutAdministratorRightsExitsWith50000AndChangesNothing) {
  auto application = Application("", 0);
  application->Administrateur = false;
  application->Run();
  EXPECT_EQ(application->CodeSortie(), KCodeSortieNonAdministrateur);
  EXPECT_FALSE(TServiceControlManager::ServiceNTEstInstalle(KIdent));
  EXPECT_EQ(FParametres->Sauvegardes, 0);
}

TEST_F(ApplicationInstallation, AnEmptyParameterInstallsAndStoresTheConsolePort) {
  auto application = Application("", 0);
  application->Run();
  EXPECT_EQ(application->CodeSortie(), 0);
  // The port was not given by the test: it comes from the defaults applied to an empty parameter.
  EXPECT_EQ(application->Parametre().ConfigAdministrationDistance.PortEcoute, "8081");
  const auto entree = TTableServices().Lire(KIdent);
  // Stops the test here if there is no entry, as the following lines dereference it.
  ASSERT_TRUE(entree);
  EXPECT_EQ(entree->Description, "Description nouvelle");
  // With options 0 the service is installed but not started.
  EXPECT_EQ(entree->Etat, SERVICE_ARRETE);
  // A second object over the same persistence proves that the values were stored, not just held by
  // the application.
  TParametresServiceWebAdmin relus(FParametres);
  std::string port;
  relus.GetPortTcp(port);
  EXPECT_EQ(port, "8081");
  EXPECT_TRUE(relus.GetAdministrable());
  EXPECT_EQ(FMisesAJour, 0);
  // Nothing stays registered once the application is freed.
  EXPECT_FALSE(GestionParametresServiceWebAdmin());
}

TEST_F(ApplicationInstallation, OverAnInstalledServiceStartsItWithoutReinstalling) {
  // The old description differs from the fixture's "Description nouvelle", so the text found
  // afterwards tells whether the service was reinstalled.
  ASSERT_TRUE(TServiceControlManager::InstallerServiceNT(
      KIdent, "Quelm - Essai", "Description ancienne", "/bin/sh", "-c \"sleep 30\"", "", {}));
  TypeParamInstallationHebergee param;
  param.ConfigInstallationServiceNT.Action = GAIH_Installation;
  auto application = Application(param.EnChaine(), KInstallationDemarrerService);
  application->Run();
  const auto entree = TTableServices().Lire(KIdent);
  ASSERT_TRUE(entree);
  EXPECT_EQ(entree->Description, "Description ancienne");
  // The start may still be under way when the table is read, so both states are accepted; the
  // process number must exist in either case.
  EXPECT_TRUE(entree->Etat == SERVICE_DEMARRE || entree->Etat == SERVICE_DEMARRAGE_EN_COURS)
      << entree->Etat;
  EXPECT_GT(entree->Pid, 0);
  // The start was followed: a look at the state after the settling second.
  ASSERT_FALSE(application->Attentes.empty());
  // One second was asked for, but the recording wait returned at once.
  EXPECT_EQ(application->Attentes[0], 1000u);
  // No port given: the console's settings are left alone.
  EXPECT_EQ(FParametres->Sauvegardes, 0);
}

TEST_F(ApplicationInstallation, SignalingOnlyUpdatesTheInstallationVersion) {
  // A default parameter turned into text is not the same as an empty one: it asks for no
  // installation, so only the option acts.
  auto application =
      Application(TypeParamInstallationHebergee().EnChaine(), KInstallationMettreAJourVersion);
  application->Run();
  EXPECT_EQ(FMisesAJour, 1);
  EXPECT_FALSE(TServiceControlManager::ServiceNTEstInstalle(KIdent));
}

TEST_F(ApplicationInstallation, UninstallRemovesTheService) {
  ASSERT_TRUE(TServiceControlManager::InstallerServiceNT(KIdent, "Quelm - Essai", "d", "/bin/sh",
                                                         "-c \"sleep 30\"", "", {}));
  TypeParamInstallationHebergee param;
  param.ConfigInstallationServiceNT.Action = GAIH_Desinstallation;
  // The application is a temporary, destroyed at the end of this statement, before the table is
  // checked.
  Application(param.EnChaine(), 0)->Run();
  EXPECT_FALSE(TServiceControlManager::ServiceNTEstInstalle(KIdent));
}

// The stored flag is 7, which shows that a number other than 1 also reads as true.
TEST(ParametresServiceWebAdmin, FalseAfterTrueRemovesTheKeyAndReadsBackFalse) {
  TRef<TPersistanceMemoire> parametres = Creer<TPersistanceMemoire>(
      "<ROOT><PARAMETRESSERVICEWEBADMIN VERSION=\"1\"><ADMINISTRABLE>7</ADMINISTRABLE>"
      "<PORTTCP>8443</PORTTCP></PARAMETRESSERVICEWEBADMIN></ROOT>");
  TRef<TParametresServiceWebAdmin> web = Creer<TParametresServiceWebAdmin>(parametres);
  EXPECT_TRUE(web->GetAdministrable());
  web->SetAdministrable(false);
  const std::string texte = parametres->Document.EnTexte();
  // The section name contains "WEBADMIN" but not "ADMINISTRABLE", so this search can match only
  // the removed key. The port must survive the removal.
  EXPECT_EQ(texte.find("ADMINISTRABLE"), std::string::npos) << texte;
  EXPECT_NE(texte.find("<PORTTCP>8443</PORTTCP>"), std::string::npos) << texte;
  // A new object reads the missing key as false.
  EXPECT_FALSE(Creer<TParametresServiceWebAdmin>(parametres)->GetAdministrable());
}

// Text that is not a number gives false and does not raise.
TEST(ParametresServiceWebAdmin, ANonNumericFlagReadsFalse) {
  TRef<TPersistanceMemoire> parametres = Creer<TPersistanceMemoire>(
      "<ROOT><PARAMETRESSERVICEWEBADMIN><ADMINISTRABLE>oui</ADMINISTRABLE>"
      "</PARAMETRESSERVICEWEBADMIN></ROOT>");
  EXPECT_FALSE(Creer<TParametresServiceWebAdmin>(parametres)->GetAdministrable());
}

TEST(ApplicationMinAffichageMessage, OutsideTheServiceTableTellsItsMessageAndEnds) {
  // This option is shared state: while true, no message application is chosen. It is set back to
  // false below, both for the second case and so that later tests do not inherit true.
  OptionsCommunProduits().autoriserlancementserveursansservicent = true;
  std::unique_ptr<TApplicationQuelm> application;
  EXPECT_FALSE(ChoisirApplicationMessage(nullptr, application));
  OptionsCommunProduits().autoriserlancementserveursansservicent = false;
  // An assertion, because Run is called through the pointer just after.
  ASSERT_TRUE(ChoisirApplicationMessage(nullptr, application));
  ::testing::internal::CaptureStderr();
  application->Run();
  const std::string sortie = ::testing::internal::GetCapturedStderr();
  // rfind with position 0 is a prefix test: it gives 0 only if the output begins with this text,
  // and whatever follows is accepted.
  EXPECT_EQ(sortie.rfind("Lancement impossible : Cette application doit fonctionner en tant que "
                         "service Windows.",
                         0),
            0u)
      << sortie;
}

}  // namespace
}  // namespace calvane
