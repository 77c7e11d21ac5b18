/*
 * Checks the path, file and folder helpers, from pure text work on Windows and POSIX paths to real
 * operations on disk. Tests that touch the disk use a fixture that makes a temporary folder of its
 * own and removes it afterwards, with every name built by appending to that folder. Many cases fix
 * what a missing file or folder gives: an empty string, zero, false or an exception, depending on
 * the call.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "foundation/chemins/QSDirectory.h"
#include "foundation/chemins/QSFile.h"
#include "foundation/chemins/QSPath.h"
#include "foundation/objet/QSFactoryGUID.h"
#include "foundation/serialisation/Flux.h"
#include "foundation/temps/CustomTime.h"
#include "platform/dossiers/Dossiers.h"

namespace calvane {
namespace {

namespace fs = std::filesystem;

// A name that is already absolute, by its drive or its leading slash, replaces the folder.
// Otherwise one separator is put between the two, in the folder's own style, and not doubled if
// the folder ends with one.
TEST(QSPath, MakeJoinsUnlessTheNameHasADrive) {
  struct TCas {
    const char* Dossier;
    const char* Nom;
    const char* Attendu;
  };
  const TCas cas[] = {
      {"C:\\Data", "fichier.txt", "C:\\Data\\fichier.txt"},
      {"C:\\Data\\", "D:\\autre.txt", "D:\\autre.txt"},
      {"", "fichier.txt", "fichier.txt"},
      {"\\\\serveur\\partage", "a.ini", "\\\\serveur\\partage\\a.ini"},
      {"/srv/bases", "base.ruz", "/srv/bases/base.ruz"},
      {"/srv/bases/", "/etc/autre", "/etc/autre"},
  };
  for (const TCas& c : cas) EXPECT_EQ(TPath::Make(c.Dossier, c.Nom), c.Attendu) << c.Nom;
  // The third argument also resolves "..".
  EXPECT_EQ(TPath::Make("/srv/a/../b", "c", true), "/srv/b/c");
}

TEST(QSPath, ExtendedPrefixOnlyBeyond259Characters) {
  // Both paths are exactly 260 characters, the first length that gets the prefix: 3 + 257 here and
  // 18 + 242 for the share.
  const std::string local = "C:\\" + std::string(257, 'a');
  const std::string partage = "\\\\serveur\\partage\\" + std::string(242, 'b');
  ASSERT_EQ(local.size(), 260u);
  ASSERT_EQ(partage.size(), 260u);
  EXPECT_EQ(TPath::AjouterExtendedPrefix(local), "\\\\?\\" + local);
  // A share loses its two leading backslashes, which the UNC form of the prefix replaces.
  EXPECT_EQ(TPath::AjouterExtendedPrefix(partage), "\\\\?\\UNC\\" + partage.substr(2));
  EXPECT_EQ(TPath::AjouterExtendedPrefix(local.substr(0, 259)), local.substr(0, 259));
  // A path that already has the prefix does not get a second one.
  EXPECT_EQ(TPath::AjouterExtendedPrefix("\\\\?\\" + local), "\\\\?\\" + local);
}

TEST(QSPath, PatternsMatchWithStarsAndQuestionMarks) {
  struct TCas {
    const char* Chemin;
    const char* Motifs;
    bool Attendu;
  };
  // Patterns are separated by semicolons and ignore case. One without a folder is matched against
  // the file name alone, one with a folder must match that too, and one without wildcards need not
  // cover the whole name, as "rap" shows. An empty list matches nothing.
  const TCas cas[] = {
      {"rapport.pdf", "*.txt;*.pdf", true}, {"rapport.pdf", "r?pport.*", true},
      {"rapport.pdf", "*.txt", false},      {"RAPPORT.PDF", "rapport.pdf", true},
      {"rapport.pdf", "rap", true},         {"/srv/x/rapport.pdf", "*.pdf", true},
      {"rapport.pdf", "", false},           {"/srv/x/a.pdf", "/srv/y/*.pdf", false},
  };
  for (const TCas& c : cas)
    EXPECT_EQ(TPath::Correspondent(c.Chemin, c.Motifs), c.Attendu) << c.Chemin << " " << c.Motifs;
}

TEST(QSPath, PlatformFolderIsCutWithItsParent) {
  EXPECT_EQ(TPath::CouperDossierPlateforme("C:\\Prog\\"), "C:\\Prog\\");
  // Win64 goes together with the folder above it, leaving C:\Dev\. Case does not matter, nor does
  // a missing final separator, and a path without a platform folder is returned whole.
  EXPECT_EQ(TPath::CouperDossierPlateforme("C:\\Dev\\Projet\\Win64\\"), "C:\\Dev\\");
  EXPECT_EQ(TPath::CouperDossierPlateforme("/opt/dev/projet/WIN32"), "/opt/dev/");
  EXPECT_FALSE(TPath::RepertoireModule().empty());
  EXPECT_EQ(TPath::RepertoireTemporaire().back(), '/');
}

TEST(QSFile, SizesReadWithTheirUnit) {
  struct TCas {
    int64_t Taille;
    const char* Attendu;
  };
  // Units step by 1024 and the number keeps three significant digits with a decimal comma: 1536 /
  // 1024 gives 1,50. To is the largest unit, so 2^50 bytes read as 1024 To.
  const TCas cas[] = {{0, "0,00o."},
                      {512, "512o."},
                      {1536, "1,50 Ko"},
                      {10485760, "10,0 Mo"},
                      {int64_t{1} << 40, "1,00 To"},
                      {int64_t{1} << 50, "1024 To"}};
  for (const TCas& c : cas) EXPECT_EQ(TFile::TailleEnChaine(c.Taille), c.Attendu);
}

TEST(QSFile, IllegalCharactersAreReplaced) {
  EXPECT_EQ(TFile::ReplaceIllegalChars("a\\b/c:d*e?f\"g<h>i|j", "-"), "a-b-c-d-e-f-g-h-i-j");
  // Works by character, not by byte: "é" takes two bytes in UTF-8 but becomes a single "_".
  EXPECT_EQ(TFile::ReplaceIllegalChars("été #1", "_", "#é"), "_t_ _1");
  EXPECT_EQ(TDirectory::DeleteDirectoryUnauthorizedChar("6e:A"), "6e_A");
  EXPECT_TRUE(TFile::EstCheminUNC("\\\\serveur\\x"));
  EXPECT_FALSE(TFile::EstCheminUNC("\\serveur"));
}

class Arborescence : public testing::Test {
 protected:
  void SetUp() override {
    // The GUID keeps runs apart, and the final slash lets the tests append names directly.
    FDossier =
        (fs::temp_directory_path() / ("chemins_" + TQSFactoryGUID::CreateGUIDHexa())).string() +
        "/";
    fs::create_directories(FDossier);
  }
  void TearDown() override { fs::remove_all(FDossier); }
  void Ecrire(const std::string& ANom, const std::string& AContenu) {
    // Makes the missing parent folders, so a name may contain subfolders.
    fs::create_directories(fs::path(FDossier + ANom).parent_path());
    std::ofstream(FDossier + ANom, std::ios::binary) << AContenu;
  }
  // A folder is listed in no guaranteed order, so results are sorted before they are compared.
  static std::vector<std::string> Tries(std::vector<std::string> ANoms) {
    std::sort(ANoms.begin(), ANoms.end());
    return ANoms;
  }
  std::string FDossier;
};

TEST_F(Arborescence, CopyNeverOverwritesAndMakesOnlyFoldersThatReceiveSomething) {
  Ecrire("src/a.txt", "nouveau");
  Ecrire("src/sous/b.txt", "b");
  fs::create_directories(FDossier + "src/vide");
  Ecrire("dst/a.txt", "ancien");
  int32_t copies = 0;
  TDirectory::CopyDirectory(
      FDossier + "src", FDossier + "dst", [&](int32_t APas) { copies += APas; }, false);
  // The steps add up to 2, the number of source files, although a.txt already exists and keeps its
  // old content.
  EXPECT_EQ(copies, 2);
  std::ifstream a(FDossier + "dst/a.txt");
  std::string contenu;
  a >> contenu;
  EXPECT_EQ(contenu, "ancien");
  EXPECT_TRUE(TFile::Exists(FDossier + "dst/sous/b.txt"));
  EXPECT_FALSE(TDirectory::Exists(FDossier + "dst/vide"));
  // A tree of empty folders makes its destination only when asked to.
  fs::create_directories(FDossier + "creux/vide");
  TDirectory::CopyDirectory(FDossier + "creux", FDossier + "dst2", nullptr, false);
  EXPECT_FALSE(TDirectory::Exists(FDossier + "dst2"));
  TDirectory::CopyDirectory(FDossier + "creux", FDossier + "dst3", nullptr, true);
  EXPECT_TRUE(TDirectory::Exists(FDossier + "dst3"));
}

TEST_F(Arborescence, ListingsLeaveOutDotFoldersAndFollowMasks) {
  Ecrire("a.txt", "");
  Ecrire("b.PDF", "");
  fs::create_directories(FDossier + ".cache");
  fs::create_directories(FDossier + "sous");
  EXPECT_EQ(TDirectory::GetDirectories(FDossier), std::vector<std::string>{"sous"});
  // The mask ignores case, so "*.pdf" finds b.PDF. The last argument leaves folders out; with
  // false, "*.*" also returns "sous", which has no dot.
  EXPECT_EQ(Tries(TDirectory::GetFiles(FDossier, "*.pdf", true)),
            std::vector<std::string>{"b.PDF"});
  EXPECT_EQ(Tries(TDirectory::GetFiles(FDossier, "*.*", false)),
            (std::vector<std::string>{"a.txt", "b.PDF", "sous"}));
  EXPECT_EQ(TDirectory::FilesCount(FDossier), 2);
}

TEST_F(Arborescence, SearchFindsTheFileInEachSubFolder) {
  Ecrire("x/cible.ini", "");
  Ecrire("y/cible.ini", "");
  Ecrire("y/autre.ini", "");
  EXPECT_EQ(Tries(TDirectory::SearchFile(FDossier, "cible.ini")),
            (std::vector<std::string>{FDossier + "x/cible.ini", FDossier + "y/cible.ini"}));
  // Unlike masks, the searched name must have the exact case.
  EXPECT_TRUE(TDirectory::SearchFile(FDossier, "Cible.ini").empty());
  // The folder list may hold spaces around names, blank entries and folders that do not exist; the
  // search goes on to the next one.
  EXPECT_EQ(TPath::Search("cible.ini", FDossier + "z ; ;" + FDossier + "y"),
            FDossier + "y/cible.ini");
  EXPECT_EQ(TPath::Search("absent.ini", FDossier + "x"), "");
}

TEST_F(Arborescence, FilesComparedAndFoldersDeleted) {
  Ecrire("a", "meme");
  Ecrire("b", "meme");
  Ecrire("c", "autre");
  EXPECT_TRUE(TFile::SameFile(FDossier + "a", FDossier + "b"));
  EXPECT_FALSE(TFile::SameFile(FDossier + "a", FDossier + "c"));
  // A missing file raises, so false means that both files were there and differ.
  EXPECT_THROW(TFile::SameFile(FDossier + "a", FDossier + "absent"), EFichierInaccessible);
  EXPECT_EQ(TFile::GetSize(FDossier + "c"), 5);
  // Zero stands for a missing file as well as an empty one, so the size alone cannot tell them
  // apart.
  EXPECT_EQ(TFile::GetSize(FDossier + "absent"), 0);
  EXPECT_TRUE(TFile::DroitReelDEcrireDansRepertoire(FDossier));
  EXPECT_FALSE(TFile::DroitReelDEcrireDansRepertoire(FDossier + "absent"));
  Ecrire("arbre/x/y.txt", "");
  // Without the second argument a folder that is not empty is refused and left in place.
  EXPECT_FALSE(TDirectory::Delete(FDossier + "arbre", false));
  EXPECT_TRUE(TDirectory::Delete(FDossier + "arbre", true));
  EXPECT_FALSE(TDirectory::Exists(FDossier + "arbre"));
  EXPECT_TRUE(TDirectory::DeleteContent(FDossier, "*.*"));
  EXPECT_EQ(TDirectory::FilesCount(FDossier), 0);
  EXPECT_FALSE(TDirectory::CreateDirectory(""));
}

TEST_F(Arborescence, DatesAreLocalDateTimesAndZeroForAMissingFile) {
  Ecrire("date.txt", "x");
  const auto horodatage = fs::file_time_type::clock::now() - std::chrono::hours(50);
  fs::last_write_time(FDossier + "date.txt", horodatage);
  const TDateTime ecriture = TFile::LastWriteTime(FDossier + "date.txt");
  // A TDateTime counts in days, so 50 hours are 50 / 24 and one minute is 1 / 1440.
  const double attendu = TUtilitaireDateTime::Maintenant() - 50.0 / 24.0;
  EXPECT_NEAR(ecriture, attendu, 1.0 / 1440.0);  // within a minute of 50 hours ago
  const TDateTime creation = TFile::CreationTime(FDossier + "date.txt");
  // Moving the write time back leaves the creation time at the present.
  EXPECT_NEAR(creation, TUtilitaireDateTime::Maintenant(), 1.0 / 1440.0);
  EXPECT_EQ(TFile::LastWriteTime(FDossier + "absent"), 0);
  EXPECT_EQ(TFile::CreationTime(FDossier + "absent"), 0);
}

TEST_F(Arborescence, ExactCaseIsTheFolderSpelling) {
  Ecrire("Base.RUZ", "");
  // Returns the name as the folder spells it, and an empty string when no entry matches even
  // without regard to case.
  EXPECT_EQ(TFile::ExactFileCase(FDossier + "base.ruz"), FDossier + "Base.RUZ");
  EXPECT_EQ(TFile::ExactFileCase(FDossier + "autre.ruz"), "");
  EXPECT_EQ(TFile::ExactFileCase(FDossier), "");  // no file name
  // Only a bare name gets the current folder; a relative path that has a folder comes back
  // unchanged.
  EXPECT_EQ(TFile::ExpandName("a/b.txt"), "a/b.txt");
  EXPECT_EQ(TFile::ExpandName("b.txt"), (fs::current_path() / "b.txt").string());
}

TEST_F(Arborescence, TemporaryNameIsMadeInTheFolderWithItsExtensionOnlyByName) {
  const std::string nom = TFile::NomFichierTemporaire(FDossier, "ruz");
  ASSERT_FALSE(nom.empty());
  EXPECT_TRUE(nom.starts_with(FDossier + "ruz"));
  // Without an extension the file is really created, which reserves the name. With one, only a
  // name is returned and the caller has to create the file.
  EXPECT_TRUE(TFile::Exists(nom));
  const std::string autre = TFile::NomFichierTemporaire(FDossier, "ruz", ".tmp");
  EXPECT_NE(autre, nom);
  EXPECT_TRUE(autre.ends_with(".tmp"));
  EXPECT_FALSE(TFile::Exists(autre));
  EXPECT_EQ(TDirectory::FilesCount(FDossier), 1);  // the first name only
  // A folder that does not exist gives an empty name, not an exception.
  EXPECT_EQ(TFile::NomFichierTemporaire(FDossier + "absent/", "ruz"), "");
}

TEST_F(Arborescence, CountsAndReadOnlyMarksFollowTheFilter) {
  Ecrire("a.ruz", "");
  Ecrire("b.txt", "");
  Ecrire("sous/c.ruz", "");
  Ecrire("sous/d.txt", "");
  Ecrire(".cache/e.ruz", "");
  EXPECT_EQ(TDirectory::AllFilesCount(FDossier, "*.ruz", false), 1);
  // The four are the two files here and the two in "sous". With false, as above, subfolders are
  // not entered, so only a.ruz counts.
  EXPECT_EQ(TDirectory::AllFilesCount(FDossier, "*.*", true), 4);  // ".cache" skipped
  EXPECT_EQ(TDirectory::AllFilesCount(FDossier, "*", true), 4);
  EXPECT_TRUE(TDirectory::SetReadOnly(FDossier, true, "*.*"));
  // Read-only shows as the owner's write bit being absent.
  const auto permissions = [&](const std::string& ANom) {
    return fs::status(FDossier + ANom).permissions() & fs::perms::owner_write;
  };
  EXPECT_EQ(permissions("a.ruz"), fs::perms::none);
  EXPECT_EQ(permissions("sous/d.txt"), fs::perms::none);
  // Lifts the mark from the matching files only, so b.txt stays read-only.
  EXPECT_TRUE(TDirectory::SetReadOnly(FDossier, false, "*.ruz"));
  EXPECT_NE(permissions("a.ruz"), fs::perms::none);
  EXPECT_EQ(permissions("b.txt"), fs::perms::none);
  // Makes everything writable again before TearDown deletes the folder.
  EXPECT_TRUE(TDirectory::SetReadOnly(FDossier, false, "*.*"));
  EXPECT_EQ(TDirectory::SpecialFolder(0x23), DossierDonneesProgramme());
  EXPECT_EQ(TDirectory::SpecialFolder(0x1A), DossierDonneesApplication());
  EXPECT_EQ(TDirectory::SpecialFolder(0x05), "");
}

TEST(QSFile, FileListFreesOnlyTheStreamsItOwns) {
  auto garde = std::make_unique<TMemoryStream>();
  {
    TListeFichiers liste;
    // The last field says whether the list frees the stream. The second stream stays with the
    // unique_ptr, which would free it again if this were true.
    liste.Add({"/a", new TMemoryStream, true});
    liste.Add({"/b", garde.get(), false});
    EXPECT_EQ(liste.Count(), 2);
    EXPECT_EQ(liste[1].NomFichierComplet, "/b");
  }
  garde->Write("x", 1);  // still alive (the sanitizer would see a double free)
  EXPECT_EQ(garde->Size(), 1);
}

TEST(QSFile, MissingFileRaisesTheMessageOfItsCase) {
  try {
    TFile::VerifierExistenceFichierEx("/absent/base.ruz", true);
    // Without this the test would pass when nothing is raised.
    FAIL();
  } catch (const EFichierInaccessible& e) {
    EXPECT_EQ(std::string(e.what()), "Le fichier /absent/base.ruz est inexistant ou inaccessible");
  }
  try {
    TFile::VerifierExistenceFichierEx("\\\\serveur\\base.ruz", true);
    FAIL();
  } catch (const EFichierInaccessible& e) {
    // Searching backwards from position 0 can match only at the start, so this checks how the
    // message begins. A network path gets its own message.
    EXPECT_EQ(std::string(e.what()).rfind("Le dossier réseau", 0), 0u);
  }
}

}  // namespace
}  // namespace calvane
