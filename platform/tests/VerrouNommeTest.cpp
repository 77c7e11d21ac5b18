/*
 * Checks a named lock kept as a file: the permissions it ends with, how a second holder waits and
 * fails, and what happens when a link stands at its path. The fixture gives each test its own
 * directory and deletes it afterwards, so no lock file carries over.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "platform/fichiers/VerrouNomme.h"

namespace calvane {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class VerrouNommeTest : public testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep directories apart when several test processes run at once.
    FDossier =
        fs::temp_directory_path() / ("verrou-" + std::to_string(::getpid()) + "-" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(FDossier);
  }
  void TearDown() override { fs::remove_all(FDossier); }
  fs::path FDossier;
};

TEST_F(VerrouNommeTest, TheLockFileIsOpenToItsOwnerOnly) {
  TVerrouNomme verrou(FDossier.string(), "Global\\Essai");
  // With the mask cleared, the 0600 seen below cannot be owed to the environment's umask.
  const mode_t ancien = ::umask(0);
  verrou.Acquerir();
  ::umask(ancien);
  struct stat etat {};
  ASSERT_EQ(::stat(verrou.NomFichier().c_str(), &etat), 0);
  EXPECT_EQ(etat.st_mode & 0777, 0600u);
}

TEST_F(VerrouNommeTest, AFileLeftOpenToEveryAccountIsClosedToThem) {
  TVerrouNomme verrou(FDossier.string(), "Essai");
  // The file exists beforehand with mode 0777, so a mode passed at creation would not narrow it.
  std::ofstream(verrou.NomFichier()).put('x');
  fs::permissions(verrou.NomFichier(), fs::perms::all);
  TGardeVerrouNomme garde(verrou);
  EXPECT_EQ(fs::status(verrou.NomFichier()).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(VerrouNommeTest, TheWaitForAHeldLockIsBounded) {
  TVerrouNomme verrou(FDossier.string(), "Essai");
  TVerrouNomme autre(FDossier.string(), "Essai");
  verrou.Acquerir();
  EXPECT_FALSE(autre.EssayerAcquerir(20ms));
  EXPECT_FALSE(autre.Tenu());
  EXPECT_THROW(autre.Acquerir(20ms), EVerrouNomme);
  verrou.Liberer();
  EXPECT_TRUE(autre.EssayerAcquerir(0ms));
  EXPECT_THROW(autre.Acquerir(0ms), EVerrouNomme);  // not re-entrant
}

TEST_F(VerrouNommeTest, ALinkInPlaceOfTheLockFileIsRefused) {
  TVerrouNomme verrou(FDossier.string(), "Essai");
  // The link's target does not exist: an open that followed it while creating would make
  // "ailleurs", which the last check rules out.
  fs::create_symlink(FDossier / "ailleurs", verrou.NomFichier());
  EXPECT_THROW(verrou.Acquerir(0ms), EVerrouNomme);
  EXPECT_FALSE(fs::exists(FDossier / "ailleurs"));
}

}  // namespace
}  // namespace calvane
