/*
 * Drives the application's journals together: one Ecrire call goes to an HTML page on disk and to
 * a system journal, played here by a callback that records into FSysteme. The tests read the HTML
 * file back, skip the fixed page at its start and compare the script line of each event. The
 * fixture creates the journals and then adds the server's categories, because an event whose
 * category is unknown is dropped.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "application/journaux/JournalEvenements.h"
#include "foundation/objet/QSFactoryGUID.h"

namespace calvane {
namespace {

namespace fs = std::filesystem;

// One call of the system journal's callback; the callback's first argument is not kept.
struct TEvenementSysteme {
  TypeEvenementJournalSysteme Genre;
  int32_t Identifiant;
  std::string Message;
};

class JournalEvenements : public testing::Test {
 protected:
  JournalEvenements()
      : FDossier(fs::temp_directory_path() / ("journal_evt_" + TQSFactoryGUID::CreateGUIDHexa())) {
    FJournaux->CreerJournaux(FDossier.string(),
                             [this](const std::string&, TypeEvenementJournalSysteme AGenre,
                                    int32_t AIdentifiant, const std::string& AMessage) {
                               FSysteme.push_back({AGenre, AIdentifiant, AMessage});
                             });
    FJournaux->AjouterCategoriesServeur(1, 2);
    // Drops what the set-up sent to the callback. The HTML file keeps its start event, which is
    // why one written event gives two lines.
    FSysteme.clear();
  }
  ~JournalEvenements() override {
    // The journals are released while their folder still exists, so closing them does not find it
    // gone.
    FJournaux.Reset();
    fs::remove_all(FDossier);
  }

  std::string Contenu() const {
    // Binary mode keeps the \r that ends each line, which the tests compare.
    std::ifstream fichier(FJournaux->GetNomFichier(TypeGenreJournalEvenement::GJE_HTML),
                          std::ios::binary);
    std::stringstream contenu;
    contenu << fichier.rdbuf();
    return contenu.str();
  }
  std::vector<std::string> Lignes() const {
    const std::string contenu = Contenu();
    std::vector<std::string> lignes;
    const std::string modele = TJournalEvenementsHTML::Modele();
    // The page has a fixed size, so the events begin right after it. Splitting on \n leaves the \r
    // on each line.
    std::istringstream reste(contenu.substr(modele.size()));
    for (std::string ligne; std::getline(reste, ligne);) lignes.push_back(ligne);
    return lignes;
  }
  // A line of the journal without its process, date and time.
  static std::string SansContexte(const std::string& ALigne) {
    // The process is the first argument, the date and time are the last two. The text is kept from
    // the first separator to the second-last one, then closed with the final 13 characters: quote,
    // parenthesis, semicolon, the nine of the closing tag and \r.
    const size_t debut = ALigne.find("\", \"");
    const size_t fin = ALigne.rfind("\", \"", ALigne.rfind("\", \"") - 1);
    return ALigne.substr(debut, fin - debut) + ALigne.substr(ALigne.size() - 13);
  }

  fs::path FDossier;
  TRef<TJournaux> FJournaux = Creer<TJournaux>();
  std::vector<TEvenementSysteme> FSysteme;
};

TEST_F(JournalEvenements, PageStartsTheFileAndTheStartIsItsFirstEvent) {
  const std::string contenu = Contenu();
  // A search limited to position 0 matches only at the start: the UTF-8 byte order mark must open
  // the file.
  ASSERT_EQ(contenu.rfind("\xEF\xBB\xBF", 0), 0u);
  const std::vector<std::string> lignes = Lignes();
  ASSERT_EQ(lignes.size(), 1u);
  EXPECT_EQ(
      SansContexte(lignes[0]),
      "\", \"Analyse\", \"Informations\", \"Démarrage de l\\'application\", \"\");</SCRIPT>\r");
}

// Quotes, line breaks and markup of a message stay inside the script call's strings.
TEST_F(JournalEvenements, MessageStaysInsideItsScriptCall) {
  // The detail is passed before the message but written after it. A lone \r, a lone \n and the
  // pair \r\n each become one escaped \n, and each opening angle bracket becomes \x3C.
  FJournaux->Ecrire("Base", kPrioriteAnomalie, 1, "x\\y\rz\nw",
                    "Il a dit \"stop\"\r\n</SCRIPT><SCRIPT>alert(1)</SCRIPT>");
  const std::vector<std::string> lignes = Lignes();
  ASSERT_EQ(lignes.size(), 2u);
  const std::string& ligne = lignes[1];
  EXPECT_EQ(SansContexte(ligne),
            "\", \"Base de données\", \"Anomalie\", \"Il a dit \\\"stop\\\"\\n\\x3C/SCRIPT>"
            "\\x3CSCRIPT>alert(1)\\x3C/SCRIPT>\", \"x\\\\y\\nz\\nw\");</SCRIPT>\r");
  // The first closing tag found must be the line's own: nine characters and the \r, so ten from
  // the end.
  EXPECT_EQ(ligne.find("</SCRIPT>"), ligne.size() - 10);
  EXPECT_EQ(ligne.rfind("<SCRIPT>"), 0u);
}

TEST_F(JournalEvenements, EventAboveItsCategoryLevelIsWrittenNowhere) {
  FJournaux->Ecrire("Base", kPrioriteInformations, 2, "", "trop détaillé");
  FJournaux->Ecrire("Inconnue", kPrioriteInformations, 1, "", "sans catégorie");
  EXPECT_EQ(Lignes().size(), 1u);
  EXPECT_TRUE(FSysteme.empty());
  // Base lets only level 1 through until this call; the same level 2 event then reaches both
  // journals.
  FJournaux->SetNiveauActivation("Base", 2);
  FJournaux->Ecrire("Base", kPrioriteInformations, 2, "", "écrit");
  EXPECT_EQ(Lignes().size(), 2u);
  EXPECT_EQ(FSysteme.size(), 1u);
}

TEST_F(JournalEvenements, SystemJournalTakesThePriorityAndTheCategoryIdentifier) {
  struct TCas {
    const char* Priorite;
    TypeEvenementJournalSysteme Genre;
  };
  // The last case shows that an unknown priority is reported as an error.
  const TCas cas[] = {
      {kPrioriteInformations, TypeEvenementJournalSysteme::Information},
      {kPrioriteAvertissement, TypeEvenementJournalSysteme::Avertissement},
      {kPrioriteAnomalie, TypeEvenementJournalSysteme::Erreur},
      {kPrioriteSuccesSecurite, TypeEvenementJournalSysteme::SuccesSecurite},
      {kPrioriteEchecSecurite, TypeEvenementJournalSysteme::EchecSecurite},
      {"Autre", TypeEvenementJournalSysteme::Erreur},
  };
  for (const TCas& c : cas) {
    FSysteme.clear();
    FJournaux->Ecrire("Sécurité", c.Priorite, 1, "détail", "infos");
    ASSERT_EQ(FSysteme.size(), 1u) << c.Priorite;
    EXPECT_EQ(FSysteme[0].Genre, c.Genre) << c.Priorite;
    // The identifier belongs to the category, so it stays 9 whatever the priority.
    EXPECT_EQ(FSysteme[0].Identifiant, 9);
    EXPECT_EQ(FSysteme[0].Message, "Sécurité\r\ninfos\r\ndétail\r\n");
  }
}

TEST_F(JournalEvenements, InactiveSystemJournalLeavesTheHtmlOneWriting) {
  FJournaux->SetJournalActif(TypeGenreJournalEvenement::GJE_Windows, false);
  FJournaux->Ecrire("Base", kPrioriteInformations, 1, "", "html seul");
  EXPECT_TRUE(FSysteme.empty());
  EXPECT_EQ(Lignes().size(), 2u);
}

TEST_F(JournalEvenements, EleventhBackupDeletesTheOldest) {
  auto* html = dynamic_cast<TJournalEvenementsHTML*>(
      FJournaux->GetJournal(TypeGenreJournalEvenement::GJE_HTML));
  ASSERT_NE(html, nullptr);
  // The limit is the size of the bare page, so a file with even one event has reached it and each
  // write below makes a backup.
  html->FTailleMax = static_cast<int64_t>(TJournalEvenementsHTML::Modele().size());
  std::vector<std::string> vues;
  auto sauvegardes = [&] {
    std::set<std::string> noms;
    for (const auto& entree : fs::directory_iterator(fs::path(html->GetNomFichier()).parent_path()))
      if (entree.path().filename().string().rfind("Backup_", 0) == 0)
        noms.insert(entree.path().filename().string());
    return noms;
  };
  // Each backup ten milliseconds after the last, as its name shows.
  double horloge = 46000.5;
  html->FMaintenant = [&] { return horloge; };
  std::string premiere;
  for (int i = 0; i < 11; ++i) {
    // Times count in days, so 10.0 / 86400000 is ten milliseconds; the advance gives each backup a
    // name of its own.
    horloge += 10.0 / 86400000;
    FJournaux->Ecrire("Base", kPrioriteInformations, 1, "", "événement " + std::to_string(i));
    // After the first write there is just one backup, so the first name in the set is the oldest.
    if (i == 0) premiere = *sauvegardes().begin();
  }
  const std::set<std::string> noms = sauvegardes();
  EXPECT_EQ(noms.size(), 10u);
  EXPECT_EQ(noms.count(premiere), 0u);
  // The live journal starts again with the page and the notice of the backup.
  const std::vector<std::string> lignes = Lignes();
  ASSERT_EQ(lignes.size(), 2u);
  EXPECT_NE(lignes[0].find("\"Taille maximale atteinte\", \"Sauvegarde dans le fichier : "),
            std::string::npos);
}

}  // namespace
}  // namespace calvane
