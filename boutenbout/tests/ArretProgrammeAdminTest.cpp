// The administration program itself, run as a person runs it, over a real web server: ended by
// the system's termination signal, it stops as when its window is closed, whenever the signal
// comes.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "boutenbout/tests/EnvironnementBoutEnBout.h"
#include "platform/processus/ProgrammeLance.h"

namespace calvane {
namespace {

namespace fs = std::filesystem;

class ArretProgrammeAdmin : public essai::EnvironnementBoutEnBout {
 protected:
  // Its window off screen and its messages without one.
  std::vector<std::pair<std::string, std::string>> EnvironnementAdmin() const {
    std::vector<std::pair<std::string, std::string>> environnement = FEnvironnement;
    environnement.emplace_back("QT_QPA_PLATFORM", "offscreen");
    environnement.emplace_back("CALVANE_MESSAGES_SANS_FENETRE", "1");
    return environnement;
  }

  // The sockets of the run folder whose name holds ANom, by name.
  std::vector<std::string> Sockets(const std::string& ANom) const {
    std::vector<std::string> noms;
    std::error_code erreur;
    for (const fs::directory_entry& entree : fs::directory_iterator(FDossierExecution, erreur))
      if (entree.is_socket() && entree.path().filename().string().find(ANom) != std::string::npos)
        noms.push_back(entree.path().filename().string());
    std::sort(noms.begin(), noms.end());
    return noms;
  }
};

TEST_F(ArretProgrammeAdmin, TheTerminationSignalStopsTheProgramAsClosingItsWindowDoes) {
  const std::string port = PortLibre();
  DemarrerPublication(port);
  ASSERT_FALSE(HasFatalFailure());
  const std::vector<std::string> serveur = Sockets("");
  TProgrammeLance admin({CALVANE_PROGRAMME_ADMIN}, EnvironnementAdmin());
  // Running: its single-instance guard listens, and so do its pipes to the server.
  const auto lance = [&] {
    const std::vector<std::string> sockets = Sockets("ADMINSERVEURHTTP");
    return std::any_of(
               sockets.begin(), sockets.end(),
               [](const std::string& ANom) { return ANom.find("Activat") != std::string::npos; }) &&
           std::any_of(sockets.begin(), sockets.end(), [](const std::string& ANom) {
             return ANom.rfind("QuelmSorbalint_", 0) == 0;
           });
  };
  ASSERT_TRUE(Pomper(lance)) << admin.Sortie();

  admin.Terminer();
  const std::optional<int> code = admin.AttendreFin(KDelai);
  ASSERT_TRUE(code) << admin.Sortie();
  // Its stop ran: an exit of its own, every connection and listener closed; the server goes on.
  EXPECT_EQ(*code, 0) << admin.Sortie();
  EXPECT_EQ(Sockets("ADMINSERVEURHTTP"), std::vector<std::string>{});
  EXPECT_EQ(Sockets(""), serveur);
  EXPECT_EQ(StatutHttp(port), "200");
  ArreterServeur();
}

// A signal that reaches the program in its first moments, before anything of its own ran, is held
// for it: the program ends by its own stop, not by the signal.
TEST_F(ArretProgrammeAdmin, ATerminationSignalOfItsFirstMomentsStopsItAsALaterOneDoes) {
  const std::string port = PortLibre();
  DemarrerPublication(port);
  ASSERT_FALSE(HasFatalFailure());
  const std::vector<std::string> serveur = Sockets("");
  TProgrammeLance admin({CALVANE_PROGRAMME_ADMIN}, EnvironnementAdmin(),
                        TProgrammeLance::TypeDepart::ArretEnAttente);
  const std::optional<int> code = admin.AttendreFin(KDelai);
  ASSERT_TRUE(code) << "the signal was never taken\n" << admin.Sortie();
  EXPECT_EQ(*code, 0) << admin.Sortie();
  EXPECT_EQ(Sockets("ADMINSERVEURHTTP"), std::vector<std::string>{});
  EXPECT_EQ(Sockets(""), serveur);
  EXPECT_EQ(StatutHttp(port), "200");
  ArreterServeur();
}

}  // namespace
}  // namespace calvane
