/*
 * Checks how the rows of a table of external files become URL keys, and how those keys lead back
 * to a file on disk. The fixture fills a table, puts one photo in the cache folder and starts the
 * synchronisation; its tests then look files up by URL or by row number. Changes made to the table
 * afterwards are passed on as notices that carry the row's number, before or after the change
 * itself. The last test has its own table and journal, to see what two rows with one key do.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "foundation/objet/QSFactoryGUID.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "web/fichiers/GestionnaireFichiersPublies.h"
#include "web/fichiers/PublicationPagesEspaces.h"
#include "web/tests/WebEssai.h"

namespace calvane {
namespace {

namespace fs = std::filesystem;

// Both classes lower the case and turn backslashes into slashes. The Trelvix key also loses the
// FichiersExternes folder, even in the middle of a path, and one leading slash:
// //x/FichiersExternes/y gives /x/y, where the server's key stays //x/fichiersexternes/y.
TEST(GestionnaireFichiersPubliesTest, CleDesUrl) {
  TGestionnaireFichiersPubliesTrelvix trelvix;
  TGestionnaireFichiersPubliesServeurHttp serveur;
  struct Cas {
    const char* Url;
    const char* CleTrelvix;
    const char* CleServeur;
  } const cas[] = {
      {"/FichiersExternes/Photo/A.JPG", "photo/a.jpg", "/fichiersexternes/photo/a.jpg"},
      {"Photo\\Sous\\B.PNG", "photo/sous/b.png", "photo/sous/b.png"},
      {"//x/FichiersExternes/y", "/x/y", "//x/fichiersexternes/y"},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(trelvix.TransformerUrl(c.Url), c.CleTrelvix) << c.Url;
    EXPECT_EQ(serveur.TransformerUrl(c.Url), c.CleServeur) << c.Url;
  }
}

// Photos (kind 10, published) and letters (kind 2, not published) of a base, the photos' files in
// the server's cache of external files.
class FichiersExternesPubliesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A folder of each case's own: the lots of the test program run side by side.
    FDossier = fs::path(testing::TempDir()) /
               ("fichiers_publies_essai_" + TQSFactoryGUID::CreateGUIDHexa());
    fs::remove_all(FDossier);
    fs::create_directories(FDossier / "CacheFichiersExternes" / "Photo");
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before the synchronisation starts.
    std::ofstream(FDossier / "CacheFichiersExternes" / "Photo" / "A.JPG", std::ios::binary) << "a";
    FGestionnaire = CreerGestionnaireFichiersPublies(FDossier.string());
    FPhotoA =
        FTable.Creer(TypeFichierExterne{0, 10, "A.JPG", 1, "0CC175B9C0F1B6A831C399E269772661"});
    FPhotoB =
        FTable.Creer(TypeFichierExterne{0, 10, "B.JPG", 1, "92EB5FFEE6AE2FEC3AD71C777531578F"});
    FLettre = FTable.Creer(TypeFichierExterne{0, 2, "L.COU", 1, "00"});
    FSortant = FTable.Creer(TypeFichierExterne{0, 10, "..\\..\\secret.txt", 1, "00"});
    // Two steps up from CacheFichiersExternes/Photo is FDossier, so this is the very file that
    // FSortant's path names. Since it exists, an empty answer for it cannot come from a missing
    // file.
    std::ofstream(FDossier / "secret.txt", std::ios::binary) << "s";
    // Started once the rows exist, so the first load has to find them. Kind 10 is given the folder
    // Photo; kind 2 has no entry, which leaves the letter out.
    FGestionnaire->DemarrerSynchronisation(FTable, {{10, "Photo"}});
  }
  void TearDown() override { fs::remove_all(FDossier); }

  fs::path FDossier;
  TXiFichierExterne FTable;
  // Declared after FTable, so destroyed before the table it was synchronised with.
  std::unique_ptr<TGestionnaireFichiersPubliesTrelvix> FGestionnaire;
  uint32_t FPhotoA = 0, FPhotoB = 0, FLettre = 0, FSortant = 0;
};

TEST_F(FichiersExternesPubliesTest, UrlVersLeFichierDuCache) {
  // Two of the four rows: the letter falls out by its kind and FSortant by its path, while B.JPG
  // counts even without a file in the cache.
  EXPECT_EQ(FGestionnaire->GetNbrFichiersExternes(), 2);
  // Keys are in lower case, but the path must keep the capitals of the folder and the row, since a
  // file system may tell them apart.
  EXPECT_EQ(FGestionnaire->GetNomFichierDUrl("/FichiersExternes/Photo/A.JPG"),
            (FDossier / "CacheFichiersExternes" / "Photo" / "A.JPG").string());
  // Published, but its file has not reached the cache.
  EXPECT_EQ(FGestionnaire->GetNomFichierDUrl("/FichiersExternes/photo/b.jpg"), "");
  EXPECT_EQ(FGestionnaire->GetNomFichierDUrl("/FichiersExternes/Courrier/L.COU"), "");
  ASSERT_NE(FGestionnaire->GetInfosPublicationFichierExterne(FPhotoA), nullptr);
  EXPECT_EQ(FGestionnaire->GetInfosPublicationFichierExterne(FPhotoA)->Numero(), FPhotoA);
  EXPECT_EQ(FGestionnaire->GetInfosPublicationFichierExterne(FPhotoA)->CRC(),
            "0CC175B9C0F1B6A831C399E269772661");
  EXPECT_EQ(FGestionnaire->GetInfosPublicationFichierExterne(FLettre), nullptr);
  // A row whose path climbs out of its kind's folder is not published.
  EXPECT_EQ(FGestionnaire->GetInfosPublicationFichierExterne(FSortant), nullptr);
  EXPECT_EQ(FGestionnaire->GetNomFichierDUrl("/FichiersExternes/Photo/../../secret.txt"), "");
  TPublicationPagesEspaces publication(nullptr, nullptr, FGestionnaire.get());
  // The address follows from the row being published, not from its file: B.JPG has one although
  // the lookup by URL gives nothing yet.
  EXPECT_EQ(publication.CheminPublicationFichierExterne(FPhotoB), "/FichiersExternes/Photo/B.JPG");
  EXPECT_EQ(publication.CheminPublicationFichierExterne(FLettre), "");
}

TEST_F(FichiersExternesPubliesTest, ArticleDeplaceChangeDeCle) {
  // The first notice goes out while the row still holds A.JPG and the second once it holds
  // Sous\C.JPG. Sending both around the change is what lets the old key go and the new one,
  // photo/sous/c.jpg, come in.
  FGestionnaire->OnChangeFichiersExternes(cNotifAvantModification, FPhotoA);
  TypeFichierExterne deplace = FTable.Donnees(FPhotoA);
  deplace.CheminRelatif = "Sous\\C.JPG";
  FTable.Modifier(FPhotoA, deplace);
  FGestionnaire->OnChangeFichiersExternes(cNotifApresModification, FPhotoA);
  EXPECT_EQ(FGestionnaire->GetFichierDUrl("/FichiersExternes/Photo/A.JPG"), nullptr);
  ASSERT_NE(FGestionnaire->GetFichierDUrl("/FichiersExternes/Photo/Sous/C.JPG"), nullptr);
  EXPECT_EQ(FGestionnaire->GetNbrFichiersExternes(), 2);

  // The notice alone takes the photo out; the row is still in the table at this point.
  FGestionnaire->OnChangeFichiersExternes(cNotifAvantSuppression, FPhotoB);
  EXPECT_EQ(FGestionnaire->GetNbrFichiersExternes(), 1);
  uint32_t nouvelle = FTable.Creer(TypeFichierExterne{0, 10, "D.JPG", 1, ""});
  FGestionnaire->OnChangeFichiersExternes(cNotifApresCreation, nouvelle);
  // The bare key finds the same entry as the full URL, because the lookup reduces both to
  // photo/d.jpg.
  EXPECT_NE(FGestionnaire->GetFichierDUrl("photo/d.jpg"), nullptr);
}

TEST_F(FichiersExternesPubliesTest, ArretDeLaSynchronisationRetireLesFichiersExternes) {
  FGestionnaire->StopperSynchronisation();
  EXPECT_EQ(FGestionnaire->GetNbrFichiersExternes(), 0);
  // A.JPG is still in the cache folder; without its entry the URL no longer leads to it.
  EXPECT_EQ(FGestionnaire->GetNomFichierDUrl("/FichiersExternes/Photo/A.JPG"), "");
  EXPECT_EQ(FGestionnaire->GetInfosPublicationFichierExterne(FPhotoA), nullptr);
}

TEST(FichiersExternesDoublonsTest, DeuxArticlesSurUneCleSontJournalisesEtLeResteEstPublie) {
  TXiFichierExterne table;
  const uint32_t premier = table.Creer(TypeFichierExterne{0, 10, "S\\A.JPG", 1, "01"});
  const uint32_t second = table.Creer(TypeFichierExterne{0, 10, "S/a.jpg", 1, "02"});
  table.Creer(TypeFichierExterne{0, 10, "C.JPG", 1, "03"});
  auto journal = Creer<TJournalWebEssai>("essai_doublons");
  TGestionnaireFichiersPubliesTrelvix gestionnaire;
  // Set before the start, because the duplicate is logged during the first load.
  gestionnaire.SetJournal(journal.get());
  ASSERT_NO_THROW(gestionnaire.DemarrerSynchronisation(table, {{10, "Photo"}}));
  EXPECT_EQ(gestionnaire.GetNbrFichiersExternes(), 2);
  EXPECT_NE(gestionnaire.GetFichierDUrl("photo/c.jpg"), nullptr);
  ASSERT_NE(gestionnaire.GetFichierDUrl("photo/s/a.jpg"), nullptr);
  // Which of the two rows wins is left open: the test reads the holder's number and takes the
  // other one as the row left out.
  const uint32_t tenant = gestionnaire.GetFichierDUrl("photo/s/a.jpg")->Numero();
  const uint32_t autre = tenant == premier ? second : premier;
  EXPECT_EQ(std::count(journal->Lignes.begin(), journal->Lignes.end(),
                       "AjouterFichierExterne> Clé déjà présente : photo/s/a.jpg"),
            1);
  // The row left out does not take the key away from the one that holds it.
  gestionnaire.OnChangeFichiersExternes(cNotifAvantSuppression, autre);
  ASSERT_NE(gestionnaire.GetFichierDUrl("photo/s/a.jpg"), nullptr);
  gestionnaire.OnChangeFichiersExternes(cNotifAvantSuppression, tenant);
  EXPECT_EQ(gestionnaire.GetFichierDUrl("photo/s/a.jpg"), nullptr);
}

}  // namespace
}  // namespace calvane
