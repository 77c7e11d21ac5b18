#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <future>
#include <memory>
#include <thread>

#include "foundation/objet/ObjetInterfacable.h"
#include "platform/services/TableServices.h"
#include "shared/systeme/ImplParametresServiceNT.h"
#include "shared/systeme/ServiceControlManager.h"
#include "shared/systeme/ServiceNTQuelm.h"
#include "shared/tests/systeme/DossierEssai.h"

namespace calvane {
namespace {

TRef<IParametresServicesNT> Parametres() {
  return Creer<TParametresServiceNTStd>("ServeurEssai", "Serveur d'essai", "", "/x", "", "",
                                        std::vector<std::string>{});
}

class ServiceNTQuelm : public ::testing::Test {
 protected:
  void TearDown() override {
    TSingletonServiceNTQuelm::Finaliser();
    TSingletonServiceNTQuelm::DefinirMotsLigneDeCommande({});
    TSingletonServiceNTQuelm::DefinirDispatcheur(std::nullopt);
    ::unsetenv("CALVANE_SERVICE");
  }
};

TEST_F(ServiceNTQuelm, SwitchIsFoundInAnyCaseAmongAllWords) {
  struct Cas {
    std::vector<std::string> mots;
    bool attendu;
  } cas[] = {
      {{"prog", "-svc"}, true}, {{"prog", "/SVC"}, true}, {{"prog", "--", "-Svc"}, true},
      {{"prog", "svc"}, false}, {{"-svc"}, false},        {{"prog", "-svcx"}, false},
  };
  for (const auto& c : cas)
    EXPECT_EQ(CommutateurServicePresent(c.mots), c.attendu) << c.mots.back();
}

TEST_F(ServiceNTQuelm, ServiceModeOutsideTheServiceManagerFailsAfterOneSecond) {
  TDossierEssai dossier;
  TSingletonServiceNTQuelm::DefinirMotsLigneDeCommande({"serveur", "-svc"});
  const auto debut = std::chrono::steady_clock::now();
  try {
    TSingletonServiceNTQuelm::Demarrer(Parametres(), 10000, [] {});
    FAIL() << "pas d'exception";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Erreur d'initialisation du service.");
  }
  EXPECT_GE(std::chrono::steady_clock::now() - debut, std::chrono::milliseconds(1000));
  EXPECT_TRUE(TSingletonServiceNTQuelm::EstLance());
}

TEST_F(ServiceNTQuelm, WithoutTheSwitchNothingIsReported) {
  TDossierEssai dossier;
  TServiceControlManager::InstallerServiceNT("ServeurEssai", "t", "", "/x", "", "", {});
  TSingletonServiceNTQuelm::DefinirMotsLigneDeCommande({"serveur"});
  TSingletonServiceNTQuelm::Demarrer(Parametres(), 0, [] {});
  EXPECT_FALSE(TSingletonServiceNTQuelm::EstLance());
  TSingletonServiceNTQuelm::SetStatutDemarre();
  EXPECT_EQ(TSingletonServiceNTQuelm::Etat(), 1u);
  EXPECT_TRUE(TSingletonServiceNTQuelm::EstInstalle());
}

// The process plays a service started by the manager: the dispatcher calls it.
TEST_F(ServiceNTQuelm, ReportsItsStatesAndEndsOnAStopRequest) {
  TDossierEssai dossier;
  TServiceControlManager::InstallerServiceNT("ServeurEssai", "t", "", "/x", "", "", {});
  TTableServices table;
  ::setenv("CALVANE_SERVICE", "ServeurEssai", 1);
  TSingletonServiceNTQuelm::DefinirMotsLigneDeCommande({"serveur", "-svc"});
  std::atomic<int> quitter{0};
  std::promise<void> quitte;
  TSingletonServiceNTQuelm::Demarrer(Parametres(), 10000, [&] {
    if (++quitter == 1) quitte.set_value();
  });
  EXPECT_EQ(table.Lire("ServeurEssai")->Etat, 2u);
  TSingletonServiceNTQuelm::SetStatutDemarre();
  EXPECT_EQ(table.Lire("ServeurEssai")->Etat, 4u);

  TSingletonServiceNTQuelm::SignalerRaisonArret(RA_MiseAJour);
  std::raise(SIGTERM);
  // The dispatcher thread asks to quit; a bounded wait keeps a broken run from hanging.
  ASSERT_EQ(quitte.get_future().wait_for(std::chrono::seconds(2)), std::future_status::ready);
  EXPECT_EQ(quitter, 1);
  auto entree = table.Lire("ServeurEssai");
  EXPECT_EQ(entree->Etat, 3u);
  EXPECT_EQ(entree->IndicationAttente, 10000u);
  EXPECT_EQ(entree->CodeSortieSpecifique, 1000u);
  // Running is never reported once stopping.
  TSingletonServiceNTQuelm::SetStatutDemarre();
  EXPECT_EQ(table.Lire("ServeurEssai")->Etat, 3u);

  TSingletonServiceNTQuelm::SignalerFinApplicationAuServiceControlManager();
  entree = table.Lire("ServeurEssai");
  EXPECT_EQ(entree->Etat, 1u);
  EXPECT_EQ(entree->CodeSortieSpecifique, 1000u);
}

TEST_F(ServiceNTQuelm, StopPendingTakesTheEstimateWhenNoHintIsGiven) {
  TDossierEssai dossier;
  TServiceControlManager::InstallerServiceNT("ServeurEssai", "t", "", "/x", "", "", {});
  TTableServices table;
  ::setenv("CALVANE_SERVICE", "ServeurEssai", 1);
  TSingletonServiceNTQuelm::DefinirMotsLigneDeCommande({"serveur", "-svc"});
  TSingletonServiceNTQuelm::Demarrer(Parametres(), 10000, [] {});
  TSingletonServiceNTQuelm::SetStatutArretEnCours(0);
  EXPECT_EQ(table.Lire("ServeurEssai")->IndicationAttente, 10000u);
  TSingletonServiceNTQuelm::SignalerFinApplicationAuServiceControlManager();
  EXPECT_EQ(table.Lire("ServeurEssai")->CodeSortieSpecifique, 0u);
}

// A dispatcher that ignores the end: the stop gives up waiting for its thread and the service
// object goes. Let go afterwards, the thread hands on a stop request, which must neither reach
// freed memory nor ask the (gone) main loop to quit nor report a state over "stopped".
TEST_F(ServiceNTQuelm, ADispatcherThatOutlivesTheStopReachesNothingOfTheService) {
  TDossierEssai dossier;
  TServiceControlManager::InstallerServiceNT("ServeurEssai", "t", "", "/x", "", "", {});
  TTableServices table;
  TSingletonServiceNTQuelm::DefinirMotsLigneDeCommande({"serveur", "-svc"});
  auto relacher = std::make_shared<std::promise<void>>();
  auto fini = std::make_shared<std::promise<void>>();
  std::future<void> finiFutur = fini->get_future();
  TSingletonServiceNTQuelm::TypeDispatcheur dispatcheur;
  dispatcheur.Lancer = [relache = relacher->get_future().share(), fini](
                           const std::string&, const std::function<void()>& ARoutine,
                           const std::function<void(uint32_t)>& AGestionnaire) {
    ARoutine();
    relache.wait();
    AGestionnaire(1);
    fini->set_value();
    return 0u;
  };
  dispatcheur.Terminer = [] {};
  dispatcheur.AttenteFin = std::chrono::milliseconds(0);
  TSingletonServiceNTQuelm::DefinirDispatcheur(dispatcheur);
  auto quitter = std::make_shared<std::atomic<int>>(0);
  TSingletonServiceNTQuelm::Demarrer(Parametres(), 10000, [quitter] { ++*quitter; });
  TSingletonServiceNTQuelm::SetStatutDemarre();
  ASSERT_EQ(table.Lire("ServeurEssai")->Etat, 4u);

  TSingletonServiceNTQuelm::SignalerFinApplicationAuServiceControlManager();
  EXPECT_EQ(table.Lire("ServeurEssai")->Etat, 1u);
  TSingletonServiceNTQuelm::Finaliser();

  relacher->set_value();
  finiFutur.wait();
  EXPECT_EQ(*quitter, 0);
  EXPECT_EQ(table.Lire("ServeurEssai")->Etat, 1u);
}

TEST_F(ServiceNTQuelm, StopReasonsHaveTheirExitCodes) {
  EXPECT_EQ(CodeSortieRaisonArret(RA_NonSpecifiee), 0u);
  EXPECT_EQ(CodeSortieRaisonArret(RA_MiseAJour), 1000u);
  EXPECT_EQ(CodeSortieRaisonArret(RA_TropInstancesLancees), 1001u);
  EXPECT_EQ(CodeSortieRaisonArret(RA_ServeurMemeContexteExecution), 1002u);
  EXPECT_EQ(CodeSortieRaisonArret(RA_FichierControleIncorrect), 1003u);
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

TEST(RequetesServiceWindows, CarryTheDescriptionAndRoundTripAsText) {
  const auto parametres = Creer<TParametresServiceNTStd>(
      "ServeurX", "Serveur X", "Desc; avec point-virgule", "/opt/x/serveur", "-Serveur \"a\"",
      "CALVANE", std::vector<std::string>{"HTTP"});
  const auto requete = RequeteInstallationServiceWindows(*parametres, "Admin", true, true);
  EXPECT_EQ(requete.Titre, "Gestion des services Windows");
  EXPECT_TRUE(requete.ModeSilencieux);
  EXPECT_TRUE(requete.Affichages.Vide());
  EXPECT_EQ(requete.ServiceWindows.Action, GASW_CreationDemarrage);
  EXPECT_EQ(requete.ServiceWindows.Dependances, std::vector<std::string>{"HTTP"});
  EXPECT_EQ(
      TypeParamConfigAdminWindowsH::DepuisTexte(TypeParamConfigAdminWindowsH::EnTexte(requete)),
      requete);
  const auto arret = RequeteServiceWindows(GASW_Arret, "ServeurX", false);
  EXPECT_EQ(arret.ServiceWindows.Identifiant, "ServeurX");
  EXPECT_EQ(arret.ServiceWindows.Executable, "");
  EXPECT_EQ(TypeParamConfigAdminWindowsH::EnTexte(arret),
            "CAW1;0;00;Gestion des services Windows;;;;0;;;GASW_Arret;;ServeurX;;;;;;;;");
}

}  // namespace
}  // namespace calvane

#include "shared/application/I_ContexteExecution.h"
#include "shared/application/ImplInformationApplicationCustomMrv.h"

namespace calvane {
namespace {

TEST(ParametresServicesNTMultiServeur, TheHttpServerServiceIsNamedAfterItsVersionAndContext) {
  const auto information = CreerInformationApplicationServeurHttp(TypeVersion{24, 0, 5, 17});
  const auto contexte = CreerContexteServeur("Principal", "/tmp/calvane-essai-contexte");
  const auto parametres =
      CreerParametresServiceNTServeurHttp(information, contexte, "/opt/serveur");
  // 9b84c892: CRC-32 (initial 0, no final XOR) of "Principal" in UTF-16 LE.
  EXPECT_EQ(parametres->Identifiant(), "ServeurVORNETRV2409b84c892Service");
  EXPECT_EQ(parametres->Titre(), "Serveur VORNE.TRV240  (9b84c892)");
  EXPECT_EQ(parametres->LigneDeCommande(), " -Serveur \"Principal\"");
  EXPECT_EQ(parametres->Description(), "Service de CALVANE.ruz");
  EXPECT_EQ(parametres->Groupe(), "CALVANE");
  EXPECT_EQ(parametres->Executable(), "/opt/serveur");
  EXPECT_EQ(parametres->Dependances(), (std::vector<std::string>{"HTTP"}));
}

}  // namespace
}  // namespace calvane
