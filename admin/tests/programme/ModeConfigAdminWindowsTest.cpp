// The program's elevated mode, run as a process with a request on its command line.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/processus/Processus.h"
#include "platform/processus/ProgrammeEnfant.h"
#include "platform/processus/ProgrammeLance.h"
#include "shared/systeme/Type_ParamConfigAdminWindows.h"

namespace calvane {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class ModeConfigAdminWindows : public ::testing::Test {
 protected:
  ModeConfigAdminWindows()
      : FDossier(fs::temp_directory_path() /
                 ("calvane-config-admin-" + std::to_string(IdentifiantProcessus()))) {
    fs::create_directories(FDossier);
  }
  ~ModeConfigAdminWindows() override { fs::remove_all(FDossier); }

  // The exit code and the output of the program run with those words.
  std::pair<int, std::string> Executer(
      std::vector<std::string> AMots,
      std::vector<std::pair<std::string, std::string>> AEnvironnement = {}) {
    AMots.insert(AMots.begin(), CALVANE_PROGRAMME_ADMIN);
    AEnvironnement.insert(AEnvironnement.begin(),
                          {{"CALVANE_RUN_DIR", (FDossier / "run").string()},
                           {"CALVANE_DOSSIER_CONFIG", (FDossier / "config").string()},
                           {"CALVANE_DOSSIER_DONNEES_PROGRAMME", (FDossier / "machine").string()},
                           {"CALVANE_MESSAGES_SANS_FENETRE", "1"}});
    TProgrammeLance programme(AMots, AEnvironnement);
    const std::optional<int> code = programme.AttendreFin(60s);
    return {code.value_or(-2), programme.Sortie()};
  }

  fs::path FDossier;
};

TEST_F(ModeConfigAdminWindows, ARequestThatDoesNotReadEndsTheProgram) {
  const auto [code, sortie] = Executer({"CONFIG_ADMIN_WINDOWS", "CAW2;0;00;"});
  EXPECT_EQ(code, 1);
  EXPECT_NE(sortie.find("Paramètre incorrect"), std::string::npos) << sortie;
}

TEST_F(ModeConfigAdminWindows, TheDataFolderBecomesTheAccountsOwnAndNobodyElses) {
  const fs::path donnees = FDossier / "donnees" / "ADMINSERVEURHTTP";
  fs::create_directories(donnees);
  fs::permissions(donnees, fs::perms::all, fs::perm_options::replace);
  TypeParamConfigAdminWindows requete;
  requete.Titre = "Attribution des droits";
  requete.DossierConfig = donnees.string();
  const auto [code, sortie] =
      Executer({"CONFIG_ADMIN_WINDOWS", TypeParamConfigAdminWindowsH::EnTexte(requete)});
  EXPECT_EQ(code, 0) << sortie;
  EXPECT_EQ(fs::status(donnees).permissions() & fs::perms::all, fs::perms::owner_all);
  // A folder still to be made is made the same way.
  requete.DossierConfig = (FDossier / "nouveau").string();
  EXPECT_EQ(
      Executer({"CONFIG_ADMIN_WINDOWS", TypeParamConfigAdminWindowsH::EnTexte(requete)}).first, 0);
  EXPECT_EQ(fs::status(FDossier / "nouveau").permissions() & fs::perms::all, fs::perms::owner_all);
}

TEST_F(ModeConfigAdminWindows, TheNormalModeEndsWhenItsDataFolderCannotBeWrittenIn) {
  // The word in lower case starts the normal mode. A data folder under a plain file stays
  // refused after the Windows-settings mode, whoever runs the test. Nobody is there to answer
  // the messages: they take their default answers.
  std::ofstream(FDossier / "fichier") << "x";
  const auto [code, sortie] =
      Executer({"config_admin_windows"},
               {{"CALVANE_DOSSIER_DONNEES_PROGRAMME", (FDossier / "fichier").string()},
                {"CALVANE_MESSAGES_SANS_FENETRE", "1"}});
  EXPECT_EQ(code, 1);
  EXPECT_NE(sortie.find("Droits insuffisants"), std::string::npos) << sortie;
}

TEST_F(ModeConfigAdminWindows, TheElevatedModeConnectsItsOwnUpdateClient) {
  // The update service listens where the program will look: the run folder it is given.
  const fs::path sortie = FDossier / "service-maj.txt";
  ::setenv("CALVANE_RUN_DIR", (FDossier / "run").c_str(), 1);
  const TProgrammeEnfant service = LancerProgramme(
      CALVANE_SERVICE_MAJ_ESSAI, {"--sortie", sortie.string()}, std::chrono::seconds(120));
  ::unsetenv("CALVANE_RUN_DIR");
  ASSERT_EQ(service.PremiereLigne, "PRET");
  TypeParamConfigAdminWindows requete;
  requete.Titre = "Attribution des droits";
  requete.DossierConfig = (FDossier / "donnees").string();
  const auto [code, texte] =
      Executer({"CONFIG_ADMIN_WINDOWS", TypeParamConfigAdminWindowsH::EnTexte(requete)});
  TerminerProgramme(service.Processus);
  EXPECT_EQ(code, 0) << texte;
  std::ifstream flux(sortie);
  std::vector<std::string> lignes;
  for (std::string ligne; std::getline(flux, ligne);) lignes.push_back(ligne);
  ASSERT_GE(lignes.size(), 2u);
  EXPECT_EQ(lignes[0], "CONNECTE");
  // Its description: no option and hour 0.
  EXPECT_EQ(lignes[1].rfind("INFO ", 0), 0u) << lignes[1];
  EXPECT_NE(lignes[1].find(" 0 0 "), std::string::npos) << lignes[1];
}

}  // namespace
}  // namespace calvane
