#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <ostream>
#include <stdexcept>
#include <string>

#include "platform/erreurs/Exception.h"
#include "platform/processus/ProgrammeEnfant.h"
#include "platform/tests/FinProcessusEssai.h"

namespace calvane {
namespace {

using namespace std::chrono_literals;

// Whether no process of that id is left, not even one waiting to be collected.
bool Disparu(int AProcessus) {
  return ::kill(AProcessus, 0) != 0 && errno == ESRCH;
}

TEST(ProgrammeEnfant, TheFirstLineIsReadAndTheProgramRunsUntilItIsEnded) {
  const TProgrammeEnfant programme =
      LancerProgramme("/bin/sh", {"-c", "echo PORT 5100; exec sleep 600"}, 60s);
  ASSERT_GT(programme.Processus, 0) << programme.Echec;
  EXPECT_EQ(programme.PremiereLigne, "PORT 5100");
  EXPECT_EQ(programme.Echec, "");
  EXPECT_FALSE(Disparu(programme.Processus));
  TerminerProgramme(programme.Processus);
  EXPECT_TRUE(Disparu(programme.Processus));
}

// A test that leaves early (an assertion's return, an exception) still ends its peer.
TEST(ProgrammeEnfant, TheGuardEndsTheProgramWhenTheScopeIsLeftByAnException) {
  TProgrammeEnfant programme = LancerProgramme("/bin/sh", {"-c", "echo PRET; exec sleep 600"}, 60s);
  const int processus = programme.Processus;
  ASSERT_GT(processus, 0) << programme.Echec;
  try {
    const TFinProgrammeEnfant fin(programme);
    throw std::runtime_error("the test stops here");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(programme.Processus, -1);
  EXPECT_TRUE(Disparu(processus));
}

struct TCasSansLigne {
  const char* Nom;
  const char* Script;
  std::chrono::milliseconds Delai;
  // What the failure says, and whether the program wrote its process id before it.
  const char* Raison;
  bool Identifiant;
};

void PrintTo(const TCasSansLigne& ACas, std::ostream* AFlux) {
  *AFlux << ACas.Nom;
}

class ProgrammeEnfantSansLigne : public testing::TestWithParam<TCasSansLigne> {};

// A program that gives no whole first line makes the start fail within its bound, with the
// reason, and nothing of it is left running: a test waiting on a peer that never says its port
// fails at once, and its lot does not wait on the peer.
TEST_P(ProgrammeEnfantSansLigne, FailsWithItsReasonAndLeavesNothingRunning) {
  const TCasSansLigne& cas = GetParam();
  const TProgrammeEnfant programme = LancerProgramme("/bin/sh", {"-c", cas.Script}, cas.Delai);
  EXPECT_EQ(programme.Processus, -1);
  EXPECT_NE(programme.Echec.find(cas.Raison), std::string::npos) << programme.Echec;
  if (cas.Identifiant) {
    ASSERT_FALSE(programme.PremiereLigne.empty()) << programme.Echec;
    const int processus = std::stoi(programme.PremiereLigne);
    EXPECT_NE(programme.Echec.find("(reçu : \"" + programme.PremiereLigne + "\")"),
              std::string::npos)
        << programme.Echec;
    EXPECT_TRUE(Disparu(processus)) << processus;
    if (!Disparu(processus)) ::kill(processus, SIGKILL);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cas, ProgrammeEnfantSansLigne,
    testing::Values(
        TCasSansLigne{"FinitAvantSaLigne", "exit 3", 60s, "a fini avec le code 3", false},
        TCasSansLigne{"TueAvantSaLigne", "kill -9 $$", 60s, "a été tué par le signal 9", false},
        TCasSansLigne{"LigneInachevee", "printf PORT; exit 0", 60s, "(reçu : \"PORT\")", false},
        TCasSansLigne{"SortieFermee", "printf %s $$; exec >&-; exec sleep 600", 60s,
                      "a fermé sa sortie avant sa première ligne", true},
        TCasSansLigne{"Muet", "printf %s $$; exec sleep 600", 1000ms,
                      "n'a pas écrit sa première ligne en 1000 ms", true}),
    [](const testing::TestParamInfo<TCasSansLigne>& AInfo) { return AInfo.param.Nom; });

TEST(ProgrammeEnfant, AProgramThatCannotBeRunRaisesAndLeavesNoChild) {
  try {
    LancerProgramme("/nonexistent/calvane-programme", {}, 60s);
    FAIL() << "started";
  } catch (const EErreurPlateforme& e) {
    EXPECT_NE(std::string(e.what()).find("/nonexistent/calvane-programme"), std::string::npos)
        << e.what();
  }
}

// A test program that ends without ending its peers (a crash, a kill after a timeout, a
// sanitizer's exit) takes them with it: here a copy of this process starts the peer and ends
// at once, and the peer, which would sleep ten minutes, ends too.
TEST(ProgrammeEnfantProcessusNeuf, APeerEndsWithTheProcessThatStartedIt) {
  const int pair = essai::PairLaisseParUneCopie([] {
    const TProgrammeEnfant programme =
        LancerProgramme("/bin/sh", {"-c", "echo PRET; exec sleep 600"}, 60s);
    return programme.PremiereLigne == "PRET" ? programme.Processus : -1;
  });
  ASSERT_GT(pair, 0);
  const bool fini = essai::FinitDans(pair, 60s);
  EXPECT_TRUE(fini) << "the peer outlived the process that started it";
  if (!fini) ::kill(pair, SIGKILL);
}

}  // namespace
}  // namespace calvane
