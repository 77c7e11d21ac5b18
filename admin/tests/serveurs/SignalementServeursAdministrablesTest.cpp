/*
 * Checks how programs that administer servers of one version share the news that a server has
 * started: one of them serves and a second one listens. Programme() builds a list whose first
 * connection attempts wait in the deferred queue, and the tests run that queue by hand to choose
 * the order of events. Real child processes play the servers, and FEnv is pumped until the lists
 * reflect them. The lists read their time from FMaintenant, so the retry delay is tested without
 * waiting for it.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "admin/serveurs/EnregistrementCanalAdministration.h"
#include "admin/serveurs/GestionServeursAdministres.h"
#include "admin/serveurs/I_NotifieurSignalementServeurAdministrable.h"
#include "foundation/erreurs/ExceptionSerialisable.h"
#include "platform/processus/ProgrammeEnfant.h"
#include "shared/administration/I_MessagesServeur.h"
#include "shared/administration/I_NotificationsProgression.h"
#include "shared/administration/I_NotifieurCSMiseAJour.h"
#include "shared/administration/I_ServiceASAuthentification.h"
#include "shared/administration/I_ServiceAdministrationApplicatifServeur.h"
#include "shared/administration/I_ServiceSignalerServeurAdministrable.h"
#include "shared/application/ImplInformationApplicationCustomMrv.h"
#include "shared/application/ListeServeursAdministresProduit.h"
#include "shared/communication/NomTube.h"
#include "shared/tests/communication/CanalEssai.h"

namespace calvane {
namespace {

const TypeVersion KVersion{24, 0, 5, 17};

class SignalementServeursAdministrables : public ::testing::Test {
 protected:
  SignalementServeursAdministrables() {
    // FEnv is a member, so it is already built here. The variables must be set before Programme()
    // opens a list.
    setenv("CALVANE_DOSSIER_DONNEES_PROGRAMME", (FEnv.Dossier() + "/donnees").c_str(), 1);
    setenv("CALVANE_DOSSIER_CONFIG", (FEnv.Dossier() + "/config").c_str(), 1);
    EnregistrerCanalAdministration();
    EnregistrerServiceSignalerServeurAdministrable();
    EnregistrerNotifieurSignalementServeurAdministrable();
  }
  // The programs go first, while the clock, the queue and FEnv they work with still exist; the
  // child processes are ended after them.
  ~SignalementServeursAdministrables() override {
    FProgrammes.clear();
    for (const int processus : FProcessus) TerminerProgramme(processus);
    unsetenv("CALVANE_DOSSIER_DONNEES_PROGRAMME");
    unsetenv("CALVANE_DOSSIER_CONFIG");
  }

  // An administration program's list of the version, with its signalling.
  TGestionServeursAdministres& Programme() {
    const TRef<IInformationApplication> information =
        Creer<TInformationApplicationCV>(KVersion, GA_ADMINSERVEURHTTP);
    // Each list sits on the heap, so the reference returned stays valid when the vector grows or
    // drops another program. All lists share FDifferes, which puts their deferred work in a single
    // queue.
    FProgrammes.push_back(std::make_unique<TGestionServeursAdministres>(
        OuvrirListeServeursAdministres(*information), KVersion,
        [](const std::string& ANomTube, const std::string& AGUID) {
          return std::make_unique<TGestionServeurAdministre>(ANomTube, AGUID, nullptr);
        },
        2147483647,
        NomTubeServeurAdministre(information->MotProduit(), KComposantAdministration,
                                 KPaysAdministration, KVersion),
        TRef<IGestionTraitementDiffere>(FDifferes.get()), [this] { return FMaintenant; }));
    return *FProgrammes.back();
  }

  void LancerServeur(const std::string& AIdentifiant) {
    const TProgrammeEnfant programme = LancerProgramme(
        CALVANE_SERVEUR_ADMINISTRE_ESSAI,
        {"--identifiant", AIdentifiant, "--version", "24.0.5.17", "--sortie", "/dev/null"},
        std::chrono::seconds(120));
    FProcessus.push_back(programme.Processus);
    // An EXPECT, not an ASSERT: the test goes on after a bad start, and the process is already
    // noted for the destructor to end.
    EXPECT_EQ(programme.PremiereLigne, "PRET");
  }

  // Runs the deferred work queued so far.
  void Differes() {
    while (FDifferes->EnAttente()) FDifferes->TraiterSuivant();
  }

  TEnvironnementCanal FEnv;
  uint32_t FMaintenant = 50000;
  TRef<TGestionTraitementDiffere> FDifferes = Creer<TGestionTraitementDiffere>();
  std::vector<std::unique_ptr<TGestionServeursAdministres>> FProgrammes;
  std::vector<int> FProcessus;
};

TEST_F(SignalementServeursAdministrables, AStartingServerIsAddedToTheServingProgramsList) {
  TGestionServeursAdministres& programme = Programme();
  // Building the list only queues the attempt to serve, so nothing is served until Differes()
  // runs.
  EXPECT_FALSE(programme.Signalement()->Sert());
  Differes();
  ASSERT_TRUE(programme.Signalement()->Sert());
  LancerServeur("CalvaneEssaiA");
  EXPECT_TRUE(FEnv.Pomper([&] { return programme.GetServeurs().size() == 1; }));
}

TEST_F(SignalementServeursAdministrables,
       BothProgramsReloadAndTheListenerServesOnceTheFirstCloses) {
  TGestionServeursAdministres& premier = Programme();
  Differes();
  TGestionServeursAdministres& second = Programme();
  Differes();
  ASSERT_TRUE(premier.Signalement()->Sert());
  EXPECT_FALSE(second.Signalement()->Sert());
  ASSERT_TRUE(second.Signalement()->Ecoute());
  // A signal passes on only to the listeners the first program has already taken in.
  ASSERT_TRUE(FEnv.Pomper([&] { return premier.Signalement()->NombreEcoutants() == 1; }));
  LancerServeur("CalvaneEssaiA");
  EXPECT_TRUE(FEnv.Pomper(
      [&] { return premier.GetServeurs().size() == 1 && second.GetServeurs().size() == 1; }));

  // Long after their starts, the first program closes.
  FMaintenant += 4000;
  // Destroys the first program, after which the reference premier must no longer be used; second
  // still refers to a living object.
  FProgrammes.erase(FProgrammes.begin());
  EXPECT_TRUE(FEnv.Pomper([&] { return second.Signalement()->Sert(); }));
  // Server B starts after the handover, so a count going from 1 to 2 shows that the second program
  // now receives signals without the first.
  LancerServeur("CalvaneEssaiB");
  EXPECT_TRUE(FEnv.Pomper([&] { return second.GetServeurs().size() == 2; }));
}

TEST_F(SignalementServeursAdministrables, AListenerThatFindsNobodyServesAgainAfter4000Ms) {
  TGestionServeursAdministres& premier = Programme();
  Differes();
  TGestionServeursAdministres& second = Programme();
  // The serving attempt fails and queues the listening one; the first program goes before it.
  FDifferes->TraiterSuivant();
  FProgrammes.erase(FProgrammes.begin());
  (void)premier;
  // Runs the listening attempt when nobody serves any more, which leaves the second program
  // neither listening nor serving.
  FDifferes->TraiterSuivant();
  FEnv.Pomper([&] { return !second.Signalement()->Ecoute(); });
  EXPECT_FALSE(second.Signalement()->Ecoute());
  EXPECT_FALSE(second.Signalement()->Sert());
  // The clock stands at 53999 here, one millisecond short of the retry; the later step to 54000
  // completes the 4000 ms.
  FMaintenant += 3999;
  TServicesApplication::Invoquer(dsiIdle);
  Differes();
  EXPECT_FALSE(second.Signalement()->Sert());
  FMaintenant += 1;
  // The idle pass lets the list see that the delay is over, and Differes() then runs what was
  // queued; the test needs both steps.
  TServicesApplication::Invoquer(dsiIdle);
  Differes();
  EXPECT_TRUE(second.Signalement()->Sert());
}

}  // namespace
}  // namespace calvane
