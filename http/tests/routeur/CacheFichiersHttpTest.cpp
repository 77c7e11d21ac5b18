#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "http/routeur/CacheFichiersHttp.h"

namespace calvane {
namespace {

namespace fs = std::filesystem;

class CacheFichiersHttpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FDossier = fs::temp_directory_path() /
               ("calvane-cache-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(FDossier);
    fs::create_directories(FDossier);
  }
  void TearDown() override { fs::remove_all(FDossier); }

  std::string Ecrire(const std::string& ANom, const std::string& AOctets) {
    const fs::path chemin = FDossier / ANom;
    std::ofstream(chemin, std::ios::binary | std::ios::trunc) << AOctets;
    return chemin.string();
  }
  // Moves the file's modification time by whole seconds, as a later write would.
  static void Dater(const std::string& AChemin, int ASecondes) {
    fs::last_write_time(AChemin, fs::last_write_time(AChemin) + std::chrono::seconds(ASecondes));
  }

  fs::path FDossier;
};

TEST_F(CacheFichiersHttpTest, ReadsAFileOnceWhileItDoesNotChange) {
  TCacheFichiersHttp cache;
  const std::string chemin = Ecrire("a.js", "var a = 1;");
  bool existe = false;
  auto premier = cache.Fichier(chemin, existe);
  ASSERT_TRUE(premier);
  EXPECT_TRUE(existe);
  EXPECT_EQ(*premier->Octets, "var a = 1;");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(cache.Fichier(chemin, existe), premier);
  EXPECT_EQ(cache.Lectures(), 1u);
  EXPECT_EQ(cache.TailleGardee(), 10u);
}

// What the next look must give after each change of the file: a new size, the same size with a
// new modification time (the bytes read again), or the file gone.
TEST_F(CacheFichiersHttpTest, ReadsTheFileAgainWhenItChanges) {
  TCacheFichiersHttp cache;
  const std::string chemin = Ecrire("b.css", "p{}");
  bool existe = false;
  auto avant = cache.Fichier(chemin, existe);
  ASSERT_TRUE(avant);

  Ecrire("b.css", "p{color:red}");
  auto plusLong = cache.Fichier(chemin, existe);
  ASSERT_TRUE(plusLong);
  EXPECT_EQ(*plusLong->Octets, "p{color:red}");
  // The reply being sent keeps the bytes it was given.
  EXPECT_EQ(*avant->Octets, "p{}");

  Ecrire("b.css", "p{color:tan}");
  Dater(chemin, 5);
  auto memeTaille = cache.Fichier(chemin, existe);
  ASSERT_TRUE(memeTaille);
  EXPECT_EQ(*memeTaille->Octets, "p{color:tan}");
  EXPECT_GT(memeTaille->Date, plusLong->Date);
  EXPECT_EQ(cache.Lectures(), 3u);

  fs::remove(chemin);
  EXPECT_FALSE(cache.Fichier(chemin, existe));
  EXPECT_FALSE(existe);
  EXPECT_EQ(cache.TailleGardee(), 0u);
}

TEST_F(CacheFichiersHttpTest, KeepsNeitherFoldersNorAbsentNorTooLargeFiles) {
  TCacheFichiersHttp cache(8, 100);
  bool existe = true;
  EXPECT_FALSE(cache.Fichier((FDossier / "absent").string(), existe));
  EXPECT_FALSE(existe);
  EXPECT_FALSE(cache.Fichier(FDossier.string(), existe));
  EXPECT_FALSE(existe);
  // A regular file that is too large: it exists, and the caller reads it itself.
  EXPECT_FALSE(cache.Fichier(Ecrire("gros", "123456789"), existe));
  EXPECT_TRUE(existe);
  EXPECT_EQ(cache.TailleGardee(), 0u);
}

TEST_F(CacheFichiersHttpTest, LetsTheLeastRecentlyReadFilesGoBeyondItsSize) {
  TCacheFichiersHttp cache(10, 25);
  bool existe = false;
  const std::string a = Ecrire("a", std::string(10, 'a'));
  const std::string b = Ecrire("b", std::string(10, 'b'));
  const std::string c = Ecrire("c", std::string(10, 'c'));
  cache.Fichier(a, existe);
  cache.Fichier(b, existe);
  cache.Fichier(a, existe);  // b is now the oldest
  cache.Fichier(c, existe);
  EXPECT_EQ(cache.TailleGardee(), 20u);
  EXPECT_EQ(cache.Lectures(), 3u);
  cache.Fichier(a, existe);
  cache.Fichier(c, existe);
  EXPECT_EQ(cache.Lectures(), 3u);
  cache.Fichier(b, existe);
  EXPECT_EQ(cache.Lectures(), 4u);
  EXPECT_LE(cache.TailleGardee(), 25u);
}

}  // namespace
}  // namespace calvane
