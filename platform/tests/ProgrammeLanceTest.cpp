#include <gtest/gtest.h>
#include <signal.h>

#include <optional>
#include <string>

#include "platform/processus/ProgrammeLance.h"
#include "platform/tests/FinProcessusEssai.h"

namespace calvane {
namespace {

using namespace std::chrono_literals;

struct TCasOccurrences {
  const char* Texte;
  size_t Fois;
  bool Attendu;
};

class ProgrammeLanceOccurrencesTest : public ::testing::TestWithParam<TCasOccurrences> {};

// The program writes "LOGIN" twice, each time in a line of its own, then ends: a wait for a
// third one gives up when the output ends, well before its deadline.
TEST_P(ProgrammeLanceOccurrencesTest, WaitsForTheTextToComeThatManyTimes) {
  TProgrammeLance programme({"/bin/sh", "-c", "echo LOGIN un; echo CONNEXION; echo LOGIN deux"},
                            {});
  EXPECT_EQ(programme.AttendreSortie(GetParam().Texte, 60s, GetParam().Fois), GetParam().Attendu)
      << programme.Sortie();
  EXPECT_EQ(programme.AttendreFin(60s), std::optional<int>(0));
}

INSTANTIATE_TEST_SUITE_P(Cas, ProgrammeLanceOccurrencesTest,
                         ::testing::Values(TCasOccurrences{"LOGIN", 1, true},
                                           TCasOccurrences{"LOGIN", 2, true},
                                           TCasOccurrences{"LOGIN", 3, false},
                                           TCasOccurrences{"CONNEXION", 2, false},
                                           TCasOccurrences{"deux", 1, true}));

// The output read once the program ended is whole: what still lay in the pipe, here the line a
// process it left behind writes just after it ended, is read before the end is reported.
TEST(ProgrammeLance, TheOutputIsWholeOnceTheProgramEnded) {
  TProgrammeLance programme({"/bin/sh", "-c", "echo DEBUT; (sleep 0.2; echo FIN) & exit 0"}, {});
  ASSERT_EQ(programme.AttendreFin(60s), std::optional<int>(0));
  EXPECT_EQ(programme.Sortie(), "DEBUT\nFIN\n");
}

// A program run by a test program that ends without ending it (a crash, a kill after a
// timeout) ends too: a copy of this process runs it and ends at once.
TEST(ProgrammeLanceProcessusNeuf, TheProgramEndsWithTheProcessThatRanIt) {
  const int programme = essai::PairLaisseParUneCopie([] {
    // Never destroyed: the copy ends as a crash would, without the destructor that kills it.
    auto* lance = new TProgrammeLance({"/bin/sh", "-c", "echo $$; exec sleep 600"}, {});
    if (!lance->AttendreSortie("\n", 60s)) return -1;
    return std::stoi(lance->Sortie());
  });
  ASSERT_GT(programme, 0);
  const bool fini = essai::FinitDans(programme, 60s);
  EXPECT_TRUE(fini) << "the program outlived the process that ran it";
  if (!fini) ::kill(programme, SIGKILL);
}

}  // namespace
}  // namespace calvane
