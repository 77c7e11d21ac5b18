// The update-client application, run in this process against the stand-in data server and the
// stand-in update service.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "application/connexion/ImplStockageConnexionServeurPourMaj.h"
#include "application/connexion/ModuleClientDonneesPourMaJ.h"
#include "shared/application/PersistanceParametresApplicatif.h"
#include "application/programme/ApplicationClientPourMaJ.h"
#include "foundation/erreurs/ExceptionSerialisable.h"
#include "foundation/invocation/ImplServiceGestionProxies.h"
#include "foundation/objet/ServicesApplication.h"
#include "platform/mainloop/BouclePrincipale.h"
#include "platform/processus/ProgrammeEnfant.h"
#include "shared/application/ImplInformationApplicationCustomMrv.h"
#include "transport/ordres/OrdresBaseUtilisateurs.h"

namespace calvane {
namespace {

namespace fs = std::filesystem;

class ApplicationClientPourMaJ : public testing::Test {
 protected:
  ApplicationClientPourMaJ() {
    // mkdtemp replaces the six X characters in place, so the template has to be a writable array
    // and not a pointer to a literal.
    char modele[] = "/tmp/calvane-clientmaj-XXXXXX";
    FDossier = ::mkdtemp(modele);
    ::setenv("CALVANE_RUN_DIR", (FDossier / "run").c_str(), 1);
    // The same lock folder is handed to the persistence in LancerServeurDonnees and to the
    // environment in Application().
    fs::create_directories(FDossier / "verrous");
    EnregistrerClassesExceptionSerialisable();
    EnregistrerServicesInvocables();
    EnregistrerInterlocuteurServiceCommunication();
    EnregistrerClientBasNiveauSvcMaj();
    EnregistrerClassesOrdresBaseUtilisateurs();
    FContexte = Creer<TContexteExecution>("Essai", FDossier.string(), "Serveurs");
  }
  // The child programs are ended before the folder goes, because the service writes its output
  // file inside it.
  ~ApplicationClientPourMaJ() override {
    for (int processus : FProgrammes) TerminerProgramme(processus);
    fs::remove_all(FDossier);
    ::unsetenv("CALVANE_RUN_DIR");
  }

  int Lancer(const char* AProgramme, std::vector<std::string> AOptions, std::string& APremiere) {
    const TProgrammeEnfant programme =
        LancerProgramme(AProgramme, AOptions, std::chrono::seconds(120));
    // The process is recorded before the caller checks its first line, so a child that starts with
    // an unexpected line is still ended by the destructor.
    FProgrammes.push_back(programme.Processus);
    APremiere = programme.PremiereLigne;
    return programme.Processus;
  }

  // A failed ASSERT_EQ leaves only this helper, which must return void for the macro to compile;
  // the calling test goes on.
  void LancerServiceMaj() {
    std::string premiere;
    Lancer(CALVANE_SERVICE_MAJ_ESSAI, {"--tube", KTubeClientMaj, "--sortie", Sortie().string()},
           premiere);
    ASSERT_EQ(premiere, "PRET");
  }

  // The data server of that version, memorised as the server does once connected.
  void LancerServeurDonnees(const std::string& AVersion) {
    std::string premiere;
    Lancer(CALVANE_SERVEUR_DONNEES_ESSAI, {"--version", AVersion}, premiere);
    // rfind with position 0 can match only at the start, which makes it a prefix test. From "PORT
    // 4321", substr(5) below then keeps "4321".
    ASSERT_EQ(premiere.rfind("PORT ", 0), 0u) << premiere;
    TRef<TPersistanceParametresApplicatif> parametres = Creer<TPersistanceParametresApplicatif>(
        FContexte->GetDossier(), TRef<IRecuperateurConfiguration>(),
        (FDossier / "verrous").string());
    fs::create_directories(FContexte->GetDossier());
    Creer<TStockageConnexionServeurPourMaj>(TRef<IPersistanceParametresApplicatif>(parametres))
        ->Memoriser("127.0.0.1", premiere.substr(5));
  }

  std::unique_ptr<TApplicationClientPourMaJ> Application(uint32_t ADelaiMs = 20000) {
    TypeEnvironnementClientSvcMaj environnement;
    environnement.NomTube = KTubeClientMaj;
    environnement.DossierVerrous = (FDossier / "verrous").string();
    environnement.LancePourMaj = true;
    environnement.DelaiConnexionMs = ADelaiMs;
    TypeProduitsAcceptes acceptes;
    acceptes.Inclure(PQS_CALVANE);
    return std::make_unique<TApplicationClientPourMaJ>(
        &FBoucle, CreerInformationApplicationServeurHttp(TypeVersion{24, 0, 5, 17}),
        TypeGenreProcess::GP_ServeurHttp, acceptes, "CALVANE", PQS_CALVANE, FContexte,
        environnement);
  }

  // Runs the application to its end, at most 60 s.
  void Executer(TApplicationClientPourMaJ& AApplication) {
    bool echu = false;
    // If the run hangs, this timer quits the loop, so Run returns and the expectation below fails
    // instead of the test blocking.
    FBoucle.DemarrerMinuterie(std::chrono::seconds(60), false, [&] {
      echu = true;
      FBoucle.Quitter();
    });
    AApplication.Run();
    EXPECT_FALSE(echu) << "the application did not end by itself";
  }

  fs::path Sortie() const { return FDossier / "service.txt"; }
  // Gives the lines that matter to the tests, leaving out CONNECTE and those that begin with "INFO
  // ". A file that does not exist yet yields an empty list, because getline fails at once on an
  // unopened stream.
  std::vector<std::string> LignesService() const {
    std::vector<std::string> lignes;
    std::ifstream flux(Sortie());
    for (std::string ligne; std::getline(flux, ligne);)
      if (ligne != "CONNECTE" && ligne.rfind("INFO ", 0) != 0) lignes.push_back(ligne);
    return lignes;
  }

  // The service writes its last line after the client has ended its run: the
  // lines are read again until that many are there, for at most ten seconds.
  std::vector<std::string> LignesServiceAuMoins(size_t ANombre) const {
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    std::vector<std::string> lignes = LignesService();
    // On timeout the lines read so far are returned, so the caller's comparison shows what is
    // missing. Lines beyond ANombre are returned too, and an unexpected extra one already written
    // makes an exact comparison fail.
    while (lignes.size() < ANombre && std::chrono::steady_clock::now() < limite) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      lignes = LignesService();
    }
    return lignes;
  }

  // Passed to the service as its --tube option and to the client as NomTube; the two must be the
  // same for them to meet.
  static constexpr const char* KTubeClientMaj = "\\\\.\\pipe\\QuelmSorbalint\\EssaiClientMaj";
  fs::path FDossier;
  TRef<IContexteExecution> FContexte;
  TBouclePrincipale FBoucle;
  std::vector<int> FProgrammes;
};

// No service is launched here, and the delay is cut to 300 ms so that the failure comes quickly.
TEST_F(ApplicationClientPourMaJ, WithoutAnUpdateServiceTheStartFailsWithItsMessage) {
  auto application = Application(300);
  application->CreerObjets();
  try {
    application->Demarrer();
    // ADD_FAILURE does not leave the test, so the exit code is still checked and LibererObjets
    // still runs.
    ADD_FAILURE() << "the start did not fail";
  } catch (const Exception& erreur) {
    EXPECT_EQ(erreur.Message(), "Connexion impossible au service de mise à jour");
  }
  EXPECT_EQ(application->CodeSortie(), KSortieEchec);
  application->LibererObjets();
}

TEST_F(ApplicationClientPourMaJ, ANewerDataServerOfTheSameTwoNumbersHasItsVersionInstalled) {
  LancerServiceMaj();
  LancerServeurDonnees("24.0.6.1");
  auto application = Application();
  Executer(*application);
  // Launched for update: the version is downloaded and installed without asking the settings,
  // and the program does not ask to be started again.
  EXPECT_EQ(LignesServiceAuMoins(4),
            (std::vector<std::string>{"DISPONIBLE 24.0.6.1", "TELECHARGER 24.0.6.1",
                                      "INSTALLER 24.0.6.1", "ARRET 0"}));
}

// Drives the steps one by one instead of calling Executer, because the module's verdict has to be
// read after the loop ends and before the objects are released.
TEST_F(ApplicationClientPourMaJ, TheSameVersionInstallsNothingAndEnds) {
  LancerServiceMaj();
  LancerServeurDonnees("24.0.5.17");
  auto application = Application();
  // Starts from a value other than the expected one, so the check cannot pass without a real
  // answer from the module.
  TypeCompatibiliteApplications resultat = TypeCompatibiliteApplications::CA_VersionsIncompatibles;
  application->CreerObjets();
  application->Demarrer();
  bool echu = false;
  FBoucle.DemarrerMinuterie(std::chrono::seconds(60), false, [&] {
    echu = true;
    FBoucle.Quitter();
  });
  FBoucle.Executer();
  EXPECT_FALSE(echu);
  resultat = application->Module()->DerniereCompatibilite();
  application->Arreter();
  application->LibererObjets();
  EXPECT_EQ(resultat, TypeCompatibiliteApplications::CA_MiseAJourInutile);
  // CONNECTE and INFO lines are already filtered out, so the service may have been contacted; what
  // must be absent is any download, installation or stop line.
  EXPECT_EQ(LignesService(), std::vector<std::string>{});
}

}  // namespace
}  // namespace calvane
