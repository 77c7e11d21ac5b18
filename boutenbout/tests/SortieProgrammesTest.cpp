// Each program users run ends through its own exit path with the code it means: in the sanitized
// build a leak, a double release or a use after release on the way out (a singleton freed twice,
// a thread left running over freed objects) changes that code, so these cases fail on them.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "boutenbout/tests/EnvironnementBoutEnBout.h"
#include "platform/processus/ProgrammeLance.h"
#include "shared/application/ImplInformationApplicationCustomMrv.h"
#include "shared/application/ListeServeursAdministresProduit.h"

namespace calvane {
namespace {

namespace fs = std::filesystem;
using essai::EnvironnementBoutEnBout;

class SortieProgrammes : public EnvironnementBoutEnBout {
 protected:
  // The program's exit code, with its output when it did not end within the delay.
  static std::optional<int> Fin(TProgrammeLance& AProgramme) {
    const std::optional<int> code = AProgramme.AttendreFin(KDelai);
    EXPECT_TRUE(code) << AProgramme.Sortie();
    return code;
  }
  // The administration program's, its window off screen and its messages without one.
  std::vector<std::pair<std::string, std::string>> EnvironnementAdmin() const {
    std::vector<std::pair<std::string, std::string>> environnement = FEnvironnement;
    environnement.emplace_back("CALVANE_MESSAGES_SANS_FENETRE", "1");
    environnement.emplace_back("QT_QPA_PLATFORM", "offscreen");
    return environnement;
  }
  // Its administration channel in the run folder: it has taken over SIGTERM by then.
  std::function<bool()> CanalAdminOuvert() const {
    return [this] {
      std::error_code inutile;
      return fs::exists(FDossierExecution, inutile) && !fs::is_empty(FDossierExecution, inutile);
    };
  }
};

// The data-server stand-in and the web server connected to it, asked to stop by SIGTERM in
// either order: the stand-in while the server's connection is open, or once the server left.
class SortieServeurEtDonnees : public SortieProgrammes, public testing::WithParamInterface<bool> {};

TEST_P(SortieServeurEtDonnees, BothEndWithCodeZero) {
  const bool donneesDabord = GetParam();
  DemarrerPublication(PortLibre());
  ASSERT_FALSE(HasFatalFailure());
  if (!donneesDabord) ArreterServeur();
  FDonnees->Terminer();
  EXPECT_EQ(Fin(*FDonnees), 0) << FDonnees->Sortie();
  if (donneesDabord) ArreterServeur();
}

INSTANTIATE_TEST_SUITE_P(Ordres, SortieServeurEtDonnees, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& AInfo) {
                           return AInfo.param ? "StandInFirst" : "ServerFirst";
                         });

// The machine's HTTP settings program, which the demonstration runs, on each of its ways out.
TEST_F(SortieProgrammes, TheHttpSettingsProgramEndsWithTheCodeOfItsOutcome) {
  struct TCas {
    std::vector<std::string> Arguments;
    int Code;
  };
  const std::vector<TCas> cas = {
      {{"--reserver", "http://+:24080/calvane/"}, 0},
      {{"--lier", "0.0.0.0:24443", (FDossier / "absent.pem").string()}, 1},
      {{"--inconnue"}, 2},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Arguments.front());
    std::vector<std::string> arguments{CALVANE_CONFIG_HTTP_ESSAI};
    arguments.insert(arguments.end(), c.Arguments.begin(), c.Arguments.end());
    TProgrammeLance programme(arguments, FEnvironnement);
    EXPECT_EQ(Fin(programme), c.Code) << programme.Sortie();
  }
}

// The administration program, its window open off screen, closed by SIGTERM as a session's end
// closes it.
TEST_F(SortieProgrammes, TheAdministrationProgramClosedBySigtermEndsWithCodeZero) {
  TProgrammeLance admin({CALVANE_PROGRAMME_ADMIN}, EnvironnementAdmin());
  ASSERT_TRUE(Pomper(CanalAdminOuvert())) << admin.Sortie();
  admin.Terminer();
  EXPECT_EQ(Fin(admin), 0) << admin.Sortie();
}

// A list of the machine's servers that cannot be read lists nobody: the program starts all the
// same and ends as it always does.
TEST_F(SortieProgrammes, AnUnreadableServerListLetsTheAdministrationProgramStart) {
  const TRef<IInformationApplication> information =
      Creer<TInformationApplicationCV>(TypeVersion{}, GA_ADMINSERVEURHTTP);
  const std::string liste = OuvrirListeServeursAdministres(*information)->NomFichier();
  std::ofstream(liste, std::ios::trunc) << "<ROOT><SERVEURS><SERVEUR>";
  TProgrammeLance admin({CALVANE_PROGRAMME_ADMIN}, EnvironnementAdmin());
  ASSERT_TRUE(Pomper(CanalAdminOuvert())) << admin.Sortie();
  admin.Terminer();
  EXPECT_EQ(Fin(admin), 0) << admin.Sortie();
}

}  // namespace
}  // namespace calvane
