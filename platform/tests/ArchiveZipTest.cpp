/*
 * Writes small zip archives with TArchiveZipEcriture and reads them back with LireArchiveZip,
 * checking entry order, content, limits and refusals. Each case works in a temporary folder that
 * SetUp makes and TearDown deletes. An archive reaches the disk through Fermer, so the cases that
 * read one back close it first.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "platform/zip/ArchiveZip.h"

namespace calvane {
namespace {

namespace fs = std::filesystem;

class ArchiveZipEssai : public ::testing::Test {
 protected:
  // A folder of its own: the cases of this suite run in parallel processes.
  void SetUp() override {
    std::string modele = (fs::temp_directory_path() / "calvane-zip-essai-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so modele holds the real folder name only after this
    // call.
    ASSERT_NE(::mkdtemp(modele.data()), nullptr);
    FDossier = modele;
    FChemin = (FDossier / "a.zip").string();
  }
  void TearDown() override { fs::remove_all(FDossier); }
  fs::path FDossier;
  std::string FChemin;
};

TEST_F(ArchiveZipEssai, EntriesAreDeflatedAndReadBackInOrder) {
  const std::string binaire("\0\1\2\xff", 4);
  {
    TArchiveZipEcriture archive(FChemin);
    archive.Ajouter("b.txt", std::string(1000, 'x'));
    archive.Ajouter("dossier/a.bin", binaire);
    archive.Ajouter("vide", "");
    // A name added twice keeps its first position and takes the later content: four calls leave
    // three entries, with "b.txt" still first.
    archive.Ajouter("b.txt", "remplacé");
    archive.Fermer();
  }
  std::ifstream fichier(FChemin, std::ios::binary);
  char signature[4] = {};
  fichier.read(signature, 4);
  EXPECT_EQ(std::string(signature, 4), std::string("PK\x03\x04", 4));
  auto entrees = LireArchiveZip(FChemin);
  ASSERT_EQ(entrees.size(), 3u);
  EXPECT_EQ(entrees[0].Nom, "b.txt");
  EXPECT_EQ(entrees[0].Octets, "remplacé");
  EXPECT_EQ(entrees[1].Nom, "dossier/a.bin");
  EXPECT_EQ(entrees[1].Octets, binaire);
  EXPECT_EQ(entrees[2].Octets, "");
  for (const TEntreeZip& entree : entrees) EXPECT_TRUE(entree.Compresse) << entree.Nom;
}

TEST_F(ArchiveZipEssai, ArchiveDroppedWithoutClosingIsNotWritten) {
  {
    TArchiveZipEcriture archive(FChemin);
    archive.Ajouter("a", "b");
  }
  EXPECT_FALSE(fs::exists(FChemin));
}

TEST_F(ArchiveZipEssai, ReadingIsBounded) {
  {
    TArchiveZipEcriture archive(FChemin);
    archive.Ajouter("a", std::string(100, 'a'));
    archive.Ajouter("b", "b");
    archive.Fermer();
  }
  EXPECT_THROW(LireArchiveZip(FChemin, {1, 1000}), EArchiveZip);
  EXPECT_THROW(LireArchiveZip(FChemin, {10, 99}), EArchiveZip);
  // The second limit bears on a single entry, not on the sum: entries of 100 and 1 bytes pass with
  // 100, while 99 refuses the first.
  EXPECT_EQ(LireArchiveZip(FChemin, {2, 100}).size(), 2u);
}

TEST_F(ArchiveZipEssai, AFileThatIsNoArchiveIsRefused) {
  // The right signature alone does not make an archive; the reader has to refuse what follows it.
  std::ofstream(FChemin, std::ios::binary) << "PK\x03\x04 pas une archive";
  EXPECT_THROW(LireArchiveZip(FChemin), EArchiveZip);
  EXPECT_THROW(LireArchiveZip((FDossier / "absent.zip").string()), EArchiveZip);
  EXPECT_THROW(
      {
        TArchiveZipEcriture archive((FDossier / "absent" / "x.zip").string());
        archive.Ajouter("a", "b");
        archive.Fermer();
      },
      EArchiveZip);
}

}  // namespace
}  // namespace calvane
