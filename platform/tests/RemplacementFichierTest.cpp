#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/fichiers/RemplacementFichier.h"

namespace calvane {
namespace {

namespace fs = std::filesystem;

std::string Lire(const fs::path& AChemin) {
  std::ifstream flux(AChemin, std::ios::binary);
  return {std::istreambuf_iterator<char>(flux), {}};
}

// A move that finds a file at its target leaves both as they were; a free target or a missing
// source are told apart by the answer and by what is left on disk.
TEST(RemplacementFichier, ARenameWithoutReplacingNeverPutsOneFileOverAnother) {
  const fs::path dossier =
      fs::path(::testing::TempDir()) / ("renommer_" + std::to_string(::getpid()));
  fs::create_directories(dossier);
  std::ofstream(dossier / "source") << "source";
  std::ofstream(dossier / "cible") << "cible";
  EXPECT_FALSE(RenommerSansRemplacer((dossier / "source").string(), (dossier / "cible").string()));
  EXPECT_EQ(Lire(dossier / "source"), "source");
  EXPECT_EQ(Lire(dossier / "cible"), "cible");
  EXPECT_TRUE(RenommerSansRemplacer((dossier / "source").string(), (dossier / "libre").string()));
  EXPECT_FALSE(fs::exists(dossier / "source"));
  EXPECT_EQ(Lire(dossier / "libre"), "source");
  EXPECT_FALSE(RenommerSansRemplacer((dossier / "source").string(), (dossier / "autre").string()));
  EXPECT_FALSE(fs::exists(dossier / "autre"));
  fs::remove_all(dossier);
}

}  // namespace
}  // namespace calvane
