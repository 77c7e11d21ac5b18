// The program in its normal mode, off screen, beside a stand-in server of its version.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "platform/processus/ProgrammeLance.h"
#include "shared/tests/communication/CanalEssai.h"

namespace calvane {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

TEST(FenetrePrincipaleProgramme, KeepsRunningWithItsWindowWhileASecondStartEndsAtOnce) {
  TEnvironnementCanal env;
  const fs::path dossier = env.Dossier();
  // All three processes get the same folders, so the second start meets the state and run folders
  // of the first.
  const std::vector<std::pair<std::string, std::string>> environnement = {
      {"CALVANE_DOSSIER_DONNEES_PROGRAMME", (dossier / "donnees").string()},
      {"CALVANE_DOSSIER_DONNEES_APPLICATION", (dossier / "etat").string()},
      {"CALVANE_DOSSIER_CONFIG", (dossier / "config").string()},
      {"CALVANE_RUN_DIR", (dossier / "run").string()},
      {"CALVANE_MESSAGES_SANS_FENETRE", "1"},
      {"QT_QPA_PLATFORM", "offscreen"}};
  TProgrammeLance serveur({CALVANE_SERVEUR_ADMINISTRE_ESSAI, "--identifiant", "CalvaneEssaiA",
                           "--nom", "Lycée", "--sortie", "/dev/stdout"},
                          environnement);
  // The programme is launched after the server prints PRET, so it doesn't look for a server that
  // is still starting. The assertion ends the test here if that never comes.
  ASSERT_TRUE(serveur.AttendreSortie("PRET", 60s)) << serveur.Sortie();

  TProgrammeLance premier({CALVANE_PROGRAMME_ADMIN}, environnement);
  // Connected: the window has shown the server and followed its state.
  EXPECT_TRUE(serveur.AttendreSortie("LIBELLES", 60s)) << premier.Sortie();
  TProgrammeLance second({CALVANE_PROGRAMME_ADMIN}, environnement);
  const std::optional<int> code = second.AttendreFin(60s);
  // An empty result means the second start was still running after 60 seconds; stopping here keeps
  // the next line from reading a missing exit code.
  ASSERT_TRUE(code) << second.Sortie();
  EXPECT_EQ(*code, 0) << second.Sortie();
  // A zero wait just polls: no exit code means the first instance is still running after the
  // second has ended.
  EXPECT_FALSE(premier.AttendreFin(0ms));

  // The programme is stopped and waited for before its server, so it doesn't lose the connection
  // while still running.
  premier.Terminer();
  EXPECT_TRUE(premier.AttendreFin(60s));
  serveur.Terminer();
  EXPECT_TRUE(serveur.AttendreFin(60s));
}

}  // namespace
}  // namespace calvane
