/*
 * Exercises the administration's XML event journal on real files in a temporary folder. Events go
 * in through AjouterEvenement and are read back in two ways: by loading the live or archived file
 * from disk, and by asking GetJournal for a page, where 0 is the live journal and 1 the archive
 * before it. The cases follow the journal from its creation through archiving at a thousand events
 * to category filters and the replacement of an unusable file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "application/journaux/ImplAdminServeur_JournalEvenement.h"
#include "foundation/objet/QSFactoryGUID.h"

namespace calvane {
namespace {

namespace fs = std::filesystem;

// The folder name holds a fresh GUID and the destructor deletes the folder, so a test does not
// meet the files of another.
class AdminJournalEvenement : public testing::Test {
 protected:
  AdminJournalEvenement()
      : FDossier(fs::temp_directory_path() /
                 ("journal_admin_" + TQSFactoryGUID::CreateGUIDHexa())) {}
  ~AdminJournalEvenement() override { fs::remove_all(FDossier); }

  // With the default empty message the journal starts without an event, so tests can count their
  // own additions from 1.
  TRef<TAdminServeurJournalEvenement> Journal(const std::string& AMessage = {}) {
    return Creer<TAdminServeurJournalEvenement>(FDossier.string(), "JournalAdmin.xml",
                                                "JournalAdmin_%d.xml", "JournauxAdmin", AMessage);
  }
  // Gives the text of the nodes found at the path; an empty result is how the tests assert that an
  // element is absent.
  static std::vector<std::string> Messages(const TDocumentXml& ADocument,
                                           const std::string& AChemin) {
    std::vector<std::string> messages;
    for (const TNoeudXml& noeud : ADocument.Noeud().SelectionnerNoeuds(AChemin))
      messages.push_back(noeud.Texte());
    return messages;
  }

  fs::path FDossier;
};

TEST_F(AdminJournalEvenement, NewJournalHoldsTheRestartAndHasNoOtherPage) {
  // Only the folder is passed, so the file names and the restart message come from the
  // constructor's defaults.
  TRef<TAdminServeurJournalEvenement> journal =
      Creer<TAdminServeurJournalEvenement>(FDossier.string());
  const TDocumentXml fichier = TDocumentXml::ChargerFichier(journal->NomFichier());
  EXPECT_EQ(Messages(fichier, "/ROOT/NBEVENTS"), std::vector<std::string>{"1"});
  EXPECT_EQ(Messages(fichier, "/ROOT/EVENTS/EVENT/MESSAGE"),
            std::vector<std::string>{"Redémarrage du serveur"});
  EXPECT_EQ(Messages(fichier, "/ROOT/EVENTS/EVENT/CATEGORIE"), std::vector<std::string>{"HIST"});
  EXPECT_EQ(Messages(fichier, "/ROOT/EVENTS/EVENT/STATUT"), std::vector<std::string>{"0"});
  // The pattern below wants exactly three digits of milliseconds and a zone, either Z or an offset
  // such as +01:00.
  const std::string date = Messages(fichier, "/ROOT/EVENTS/EVENT/DATE").at(0);
  EXPECT_TRUE(std::regex_match(
      date, std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}(Z|[+-]\d\d:\d\d))")))
      << date;
  const auto page = journal->GetJournal({}, 0);
  ASSERT_TRUE(page);
  EXPECT_EQ(Messages(*page, "/ROOT/JOURNALPRECEDENT"), std::vector<std::string>{"false"});
  EXPECT_EQ(Messages(*page, "/ROOT/JOURNALSUIVANT"), std::vector<std::string>{"false"});
  // Beyond the last page the document form gives nothing and the text form an empty string.
  EXPECT_FALSE(journal->GetJournal({}, 1));
  EXPECT_EQ(journal->GetJournalXml({}, 1), "");
}

// The 1000th event archives the 500 oldest; the event after them stays live.
TEST_F(AdminJournalEvenement, ThousandthEventArchivesTheFiveHundredOldest) {
  TRef<TAdminServeurJournalEvenement> journal = Journal();
  // Each message is the event's own number, so the files show which events moved. After 999 of
  // them no archive exists yet.
  for (int i = 1; i < 1000; ++i) journal->AjouterEvenement("HIST", 0, std::to_string(i));
  EXPECT_FALSE(fs::exists(FDossier / "JournauxAdmin" / "JournalAdmin_1.xml"));
  journal->AjouterEvenement("HIST", 2, "1000");

  const TDocumentXml archive =
      TDocumentXml::ChargerFichier((FDossier / "JournauxAdmin" / "JournalAdmin_1.xml").string());
  const auto archives = Messages(archive, "/ROOT/EVENTS/EVENT/MESSAGE");
  ASSERT_EQ(archives.size(), 500u);
  EXPECT_EQ(archives.front(), "1");
  EXPECT_EQ(archives.back(), "500");
  // The count and the list of earlier journals belong to the live file only; the archive carries
  // the events without them.
  EXPECT_TRUE(Messages(archive, "/ROOT/NBEVENTS").empty());
  EXPECT_TRUE(Messages(archive, "/ROOT/JOURNAUXPRECEDENTS").empty());

  const TDocumentXml vivant = TDocumentXml::ChargerFichier(journal->NomFichier());
  const auto restants = Messages(vivant, "/ROOT/EVENTS/EVENT/MESSAGE");
  ASSERT_EQ(restants.size(), 500u);
  EXPECT_EQ(restants.front(), "501");
  EXPECT_EQ(restants.back(), "1000");
  EXPECT_EQ(Messages(vivant, "/ROOT/NBEVENTS"), std::vector<std::string>{"500"});
  EXPECT_EQ(Messages(vivant, "/ROOT/JOURNAUXPRECEDENTS/JOURNAL"),
            std::vector<std::string>{"JournalAdmin_1.xml"});

  const auto page0 = journal->GetJournal({}, 0);
  ASSERT_TRUE(page0);
  EXPECT_EQ(Messages(*page0, "/ROOT/JOURNALSUIVANT"), std::vector<std::string>{"true"});
  const auto page1 = journal->GetJournal({"HIST"}, 1);
  ASSERT_TRUE(page1);
  EXPECT_EQ(Messages(*page1, "/ROOT/JOURNALPRECEDENT"), std::vector<std::string>{"true"});
  EXPECT_EQ(Messages(*page1, "/ROOT/JOURNALSUIVANT"), std::vector<std::string>{"false"});
  EXPECT_EQ(Messages(*page1, "/ROOT/EVENTS/EVENT").size(), 500u);
}

TEST_F(AdminJournalEvenement, PageKeepsOnlyTheAskedCategoriesWithoutTheirQuotes) {
  TRef<TAdminServeurJournalEvenement> journal = Journal();
  journal->AjouterEvenement("HIST", 0, "a");
  journal->AjouterEvenement("SECU", 2, "b");
  journal->AjouterEvenement("AUTRE", 0, "c");
  struct TCas {
    std::vector<std::string> Categories;
    std::vector<std::string> Attendus;
  };
  // Quotes, slashes and dots are dropped from the asked names before comparing, so S/E.CU matches
  // SECU. An empty request filters nothing, while an unknown category still gives a page, without
  // events.
  const TCas cas[] = {
      {{}, {"a", "b", "c"}},
      {{"HI\"ST"}, {"a"}},
      {{"HIST", "S/E.CU"}, {"a", "b"}},
      {{"RIEN"}, {}},
  };
  for (const TCas& c : cas) {
    const auto page = journal->GetJournal(c.Categories, 0);
    ASSERT_TRUE(page);
    EXPECT_EQ(Messages(*page, "/ROOT/EVENTS/EVENT/MESSAGE"), c.Attendus)
        << testing::PrintToString(c.Categories);
  }
}

TEST_F(AdminJournalEvenement, ForeignOrDamagedFileIsReplacedByANewJournal) {
  // Three unusable files: another root, the right root without NBEVENTS, and XML cut short. The
  // journal made in one pass is overwritten by the next.
  for (const char* contenu : {"<AUTRE><EVENTS/></AUTRE>", "<ROOT><EVENTS/></ROOT>", "<ROOT"}) {
    fs::create_directories(FDossier / "JournauxAdmin");
    // The unnamed stream closes at the end of this statement, so the content is on disk before the
    // journal opens the file.
    std::ofstream(FDossier / "JournauxAdmin" / "JournalAdmin.xml") << contenu;
    TRef<TAdminServeurJournalEvenement> journal = Journal("Redémarrage du serveur");
    const TDocumentXml fichier = TDocumentXml::ChargerFichier(journal->NomFichier());
    EXPECT_EQ(Messages(fichier, "/ROOT/NBEVENTS"), std::vector<std::string>{"1"}) << contenu;
    EXPECT_EQ(Messages(fichier, "/ROOT/EVENTS/EVENT/MESSAGE").size(), 1u) << contenu;
  }
}

TEST(AdminJournalMarquage, MarksTheText) {
  TRef<TAdminServeurJournalEvenement> journal = Creer<TAdminServeurJournalEvenement>(
      (fs::temp_directory_path() / ("journal_admin_" + TQSFactoryGUID::CreateGUIDHexa())).string(),
      "JournalAdmin.xml", "JournalAdmin_%d.xml", "JournauxAdmin", "");
  EXPECT_EQ(journal->MarquerTexte("x"), "<*x*>");
  // There is no fixture destructor here, so the test itself deletes the parent of the journal's
  // folder.
  fs::remove_all(fs::path(journal->Dossier()).parent_path());
}

}  // namespace
}  // namespace calvane
