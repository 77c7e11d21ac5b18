/*
 * Checks which pairs of openers may hold one file together, first within a process through a table
 * of cases, then between a parent and a forked child. Two pipes order the second test, so that the
 * parent tries its open while the child surely holds the file.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/fichiers/VerrouPartage.h"

namespace calvane {
namespace {

using A = TypeAccesFichier;
using P = TypePartageAutorise;

// The path depends on the process id alone, so tests of one process reuse it and each removes it
// at its end. The temporary stream closes with its statement, so the content is written before the
// path is returned.
std::string FichierEssai() {
  const auto chemin = std::filesystem::temp_directory_path() /
                      ("verrou_partage_" + std::to_string(::getpid()) + ".bin");
  std::ofstream(chemin) << "contenu";
  return chemin.string();
}

// Accorde holds when each side's share mode admits the other's access. In DenyingReaderAfterWriter
// the writer shares reading, which suits the second opener, but that opener shares only reading
// while a writer is already there, so it is refused.
struct CasPartage {
  const char* Nom;
  A AccesPremier;
  P PartagePremier;
  A AccesSecond;
  P PartageSecond;
  bool Accorde;
};

class VerrouPartage : public testing::TestWithParam<CasPartage> {};

TEST_P(VerrouPartage, SecondOpenerFollowsTheFirstOnesShareMode) {
  const auto& cas = GetParam();
  const std::string nom = FichierEssai();
  {
    // The inner scope ends this hold before the exclusive open below; the second opener is a
    // temporary, gone with its own statement.
    TVerrouPartage premier(nom, cas.AccesPremier, cas.PartagePremier);
    if (cas.Accorde)
      EXPECT_NO_THROW(TVerrouPartage(nom, cas.AccesSecond, cas.PartageSecond));
    else
      EXPECT_THROW(TVerrouPartage(nom, cas.AccesSecond, cas.PartageSecond), ErreurPartage);
  }
  // Everything is released with the first opener.
  EXPECT_NO_THROW(TVerrouPartage(nom, A::LectureEcriture, P::Rien));
  std::filesystem::remove(nom);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, VerrouPartage,
    testing::Values(CasPartage{"ReadersShare", A::Lecture, P::LectureEtEcriture, A::Lecture,
                               P::LectureEtEcriture, true},
                    CasPartage{"WriterAfterOpenReader", A::Lecture, P::LectureEtEcriture,
                               A::LectureEcriture, P::Lecture, true},
                    CasPartage{"WriterAfterDenyingReader", A::Lecture, P::Lecture,
                               A::LectureEcriture, P::Lecture, false},
                    CasPartage{"DenyingReaderAfterWriter", A::LectureEcriture, P::Lecture,
                               A::Lecture, P::Lecture, false},
                    CasPartage{"OpenReaderAfterWriter", A::LectureEcriture, P::Lecture, A::Lecture,
                               P::LectureEtEcriture, true},
                    CasPartage{"TwoWriters", A::LectureEcriture, P::Lecture, A::LectureEcriture,
                               P::Lecture, false},
                    CasPartage{"ExclusiveAfterReader", A::Lecture, P::LectureEtEcriture,
                               A::LectureEcriture, P::Rien, false},
                    CasPartage{"ReaderAfterExclusive", A::LectureEcriture, P::Rien, A::Lecture,
                               P::LectureEtEcriture, false},
                    CasPartage{"DenyingReadersShare", A::Lecture, P::Lecture, A::Lecture,
                               P::Lecture, true}),
    [](const auto& info) { return std::string(info.param.Nom); });

TEST(VerrouPartageProcessus, ExclusiveOpenOfAFileHeldByAnotherProcessFails) {
  const std::string nom = FichierEssai();
  // Both pipes must exist before the fork for the two processes to share them: retour tells the
  // parent that the lock is held, tube tells the child to let go.
  int tube[2];
  ASSERT_EQ(::pipe(tube), 0);
  int retour[2];
  ASSERT_EQ(::pipe(retour), 0);
  const pid_t enfant = ::fork();
  ASSERT_GE(enfant, 0);
  if (enfant == 0) {
    char octet = 0;
    {
      // The block releases the lock before _exit, which runs no destructors and keeps the child
      // out of the rest of the test run.
      TVerrouPartage verrou(nom, A::Lecture, P::LectureEtEcriture);
      (void)!::write(retour[1], "p", 1);
      (void)!::read(tube[0], &octet, 1);
    }
    ::_exit(0);
  }
  char octet = 0;
  // Blocks until the child has its lock; without this wait the exclusive open could come first and
  // succeed.
  ASSERT_EQ(::read(retour[0], &octet, 1), 1);
  EXPECT_THROW(TVerrouPartage(nom, A::LectureEcriture, P::Rien), ErreurPartage);
  (void)!::write(tube[1], "f", 1);
  int statut = 0;
  ::waitpid(enfant, &statut, 0);
  EXPECT_NO_THROW(TVerrouPartage(nom, A::LectureEcriture, P::Rien));
  for (int d : {tube[0], tube[1], retour[0], retour[1]}) ::close(d);
  std::filesystem::remove(nom);
}

}  // namespace
}  // namespace calvane
