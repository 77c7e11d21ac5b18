// Runs the server program as a process: start, readiness, stop on a signal, one server per
// execution context.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/processus/Processus.h"
#include "platform/processus/ProgrammeLance.h"

namespace calvane {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr const char* KPret = "Serveur démarré";
constexpr auto KDelai = 60s;

// A copy of the program in a folder of its own (its option files lie beside it, and its path
// names its execution context), with every data folder there too.
class ProgrammeServeurTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FDossier = fs::temp_directory_path() /
               ("programme-serveur-" + std::to_string(IdentifiantProcessus()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(FDossier);
    fs::create_directories(FDossier / "bin");
    FProgramme = FDossier / "bin" / "ServeurHttpCalvane";
    fs::copy_file(CALVANE_PROGRAMME_SERVEUR, FProgramme);
  }
  void TearDown() override {
    std::error_code erreur;
    fs::remove_all(FDossier, erreur);
  }

  // The common options, as the option file beside the program gives them.
  void EcrireOptions(bool AAutoriserSansService, bool ASimulerDisqueDistant = false) {
    std::ofstream(FDossier / "bin" / "Options CommunProduits_ServeurHttpCalvane_POD.xml")
        << "<Options><Boolean nom=\"autoriserlancementserveursansservicent\" val=\""
        << (AAutoriserSansService ? "-1" : "0")
        << "\"/><Boolean nom=\"TestLancementADistance\" val=\""
        << (ASimulerDisqueDistant ? "-1" : "0") << "\"/></Options>";
  }

  std::unique_ptr<TProgrammeLance> Lancer(std::vector<std::string> AArguments = {"-Port", "8090"}) {
    AArguments.insert(AArguments.begin(), FProgramme.string());
    const std::string d = FDossier.string();
    return std::make_unique<TProgrammeLance>(
        AArguments, std::vector<std::pair<std::string, std::string>>{
                        {"CALVANE_DOSSIER_DONNEES_PROGRAMME", d + "/donnees"},
                        {"CALVANE_DOSSIER_DONNEES_APPLICATION", d + "/etat"},
                        {"CALVANE_DOSSIER_CONFIG", d + "/config"},
                        {"CALVANE_RUN_DIR", d + "/run"},
                        {"CALVANE_SERVICE", ""},
                        {"NOTIFY_SOCKET", ""}});
  }

  // The application journal's text (one file per day).
  std::string JournalApplication() {
    std::string texte;
    for (const auto& entree : fs::recursive_directory_iterator(FDossier / "donnees")) {
      if (entree.path().extension() != ".log" ||
          entree.path().parent_path().filename() != "Application")
        continue;
      std::ifstream fichier(entree.path());
      std::stringstream contenu;
      contenu << fichier.rdbuf();
      texte += contenu.str();
    }
    return texte;
  }

  fs::path FDossier;
  fs::path FProgramme;
};

TEST_F(ProgrammeServeurTest, StartsReportsReadinessAndStopsCleanlyOnSigterm) {
  EcrireOptions(true);
  auto serveur = Lancer();
  ASSERT_TRUE(serveur->AttendreSortie(KPret, KDelai)) << serveur->Sortie();
  serveur->Terminer();
  const std::optional<int> code = serveur->AttendreFin(KDelai);
  ASSERT_TRUE(code) << serveur->Sortie();
  EXPECT_EQ(*code, 0) << serveur->Sortie();
  const std::string journal = JournalApplication();
  const size_t demarrage = journal.find("Démarrage de l'application");
  ASSERT_NE(demarrage, std::string::npos) << journal;
  EXPECT_LT(demarrage, journal.find("Démarrage \"manuel\""));
  EXPECT_NE(journal.find("Arrêt de l'application"), std::string::npos) << journal;
}

TEST_F(ProgrammeServeurTest, CtrlCStopsItToo) {
  EcrireOptions(true);
  auto serveur = Lancer();
  ASSERT_TRUE(serveur->AttendreSortie(KPret, KDelai)) << serveur->Sortie();
  serveur->Interrompre();
  const std::optional<int> code = serveur->AttendreFin(KDelai);
  ASSERT_TRUE(code) << serveur->Sortie();
  EXPECT_EQ(*code, 0) << serveur->Sortie();
}

TEST_F(ProgrammeServeurTest, ASecondServerOfTheContextEndsWithReasonThreeAndTheFirstRunsOn) {
  EcrireOptions(true);
  auto premier = Lancer();
  ASSERT_TRUE(premier->AttendreSortie(KPret, KDelai)) << premier->Sortie();
  auto second = Lancer();
  const std::optional<int> code = second->AttendreFin(KDelai);
  ASSERT_TRUE(code) << second->Sortie();
  EXPECT_EQ(*code, 3) << second->Sortie();
  EXPECT_EQ(second->Sortie().find(KPret), std::string::npos);
  EXPECT_FALSE(premier->AttendreFin(0ms));
  premier->Terminer();
  EXPECT_EQ(premier->AttendreFin(KDelai), std::optional<int>(0)) << premier->Sortie();
}

TEST_F(ProgrammeServeurTest, StartedByHandWithoutTheOptionItOnlySaysItCannotRun) {
  auto serveur = Lancer();
  const std::optional<int> code = serveur->AttendreFin(KDelai);
  ASSERT_TRUE(code) << serveur->Sortie();
  EXPECT_NE(*code, 0);
  EXPECT_NE(serveur->Sortie().find("Lancement impossible"), std::string::npos) << serveur->Sortie();
  // No server object was made: no journal, no data folder.
  EXPECT_FALSE(fs::exists(FDossier / "donnees"));
}

TEST_F(ProgrammeServeurTest, FromANetworkDiskItRefusesToStart) {
  EcrireOptions(true, true);
  auto serveur = Lancer();
  const std::optional<int> code = serveur->AttendreFin(KDelai);
  ASSERT_TRUE(code) << serveur->Sortie();
  EXPECT_EQ(*code, 1);
  EXPECT_NE(serveur->Sortie().find("Exécution à distance interdite!"), std::string::npos)
      << serveur->Sortie();
}

TEST_F(ProgrammeServeurTest, AWrongHostedInstallationParameterEndsInError) {
  auto serveur = Lancer({"INSTALLATION_HB", "CIHB1;GAIH_Installation;{g};a;8080"});
  const std::optional<int> code = serveur->AttendreFin(KDelai);
  ASSERT_TRUE(code) << serveur->Sortie();
  EXPECT_NE(*code, 0);
  EXPECT_NE(serveur->Sortie().find("Chaîne de caractères tronquée"), std::string::npos)
      << serveur->Sortie();
}

}  // namespace
}  // namespace calvane
