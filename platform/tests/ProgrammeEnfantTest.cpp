#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <ostream>
#include <stdexcept>
#include <string>

#include "platform/erreurs/Exception.h"
#include "platform/processus/ProcessusEnfant.h"
#include "platform/processus/ProgrammeEnfant.h"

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
  int tube[2];
  ASSERT_EQ(::pipe(tube), 0);
  const int copie = LancerProcessusEnfant([&] {
    ::close(tube[0]);
    const TProgrammeEnfant pair =
        LancerProgramme("/bin/sh", {"-c", "echo PRET; exec sleep 600"}, 60s);
    const int processus = pair.PremiereLigne == "PRET" ? pair.Processus : -1;
    return ::write(tube[1], &processus, sizeof processus) == sizeof processus ? 0 : 1;
  });
  ::close(tube[1]);
  int pair = -1;
  const ssize_t lu = ::read(tube[0], &pair, sizeof pair);
  ::close(tube[0]);
  EXPECT_EQ(AttendreProcessusEnfant(copie), 0);
  ASSERT_EQ(lu, static_cast<ssize_t>(sizeof pair));
  ASSERT_GT(pair, 0);
  // The peer is no child of this process: its end is watched through a process descriptor.
  const int descripteur = static_cast<int>(::syscall(SYS_pidfd_open, pair, 0));
  if (descripteur < 0) {
    EXPECT_EQ(errno, ESRCH) << "the peer outlived the process that started it";
    return;
  }
  pollfd fin{descripteur, POLLIN, 0};
  const int pret = ::poll(&fin, 1, 60000);
  ::close(descripteur);
  EXPECT_EQ(pret, 1) << "the peer outlived the process that started it";
  if (pret != 1) ::kill(pair, SIGKILL);
}

}  // namespace
}  // namespace calvane
