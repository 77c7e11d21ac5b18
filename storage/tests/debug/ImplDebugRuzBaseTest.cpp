/*
 * Checks what happens to a database load error: it is kept as text, appended to a log file if the
 * command line names one, and displayed if asked. The fixture gives each test its own temporary
 * folder and replaces the display and the journal with lists that the tests read back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "foundation/objet/QSFactoryGUID.h"
#include "shared/application/LigneDeCommande.h"
#include "storage/debug/ImplDebugRuzBase.h"

namespace calvane {
namespace {

namespace fs = std::filesystem;

// A load error: a heading with one child.
TRef<IErreur> ErreurChargementEssai(const std::string& ATable) {
  // Starts null and is filled by AttacherA, which puts the message under the heading; in the text,
  // the child is indented by two spaces.
  TRef<IErreur> erreur;
  TErreur_::AttacherA(Creer<TErreur>("Article 3 : référence inconnue"), erreur, "Table " + ATable);
  return erreur;
}

std::string ContenuJournalDebug(const fs::path& AChemin) {
  // Binary mode keeps the "\r\n" line ends as they are on disk, so the comparison is exact on
  // every platform.
  std::ifstream flux(AChemin, std::ios::binary);
  std::stringstream texte;
  texte << flux.rdbuf();
  return texte.str();
}

class DebugRuzBase : public ::testing::Test {
 protected:
  void SetUp() override {
    EnregistrerDebugRuzBase();
    // The random name keeps tests that run at the same time out of each other's folder.
    FDossier = fs::temp_directory_path() / ("debug_ruz_" + TQSFactoryGUID::CreateGUIDHexa());
    fs::create_directories(FDossier);
  }
  void TearDown() override { fs::remove_all(FDossier); }

  TRef<TDebugRuzBase> Creer_(bool AAffichage, std::vector<std::string> AMots) {
    // The debug object receives the command line by reference, so the fixture keeps it alive. A
    // second call would destroy the line used by the first object.
    FLigne = std::make_unique<TLigneDeCommande>(std::move(AMots));
    return Creer<TDebugRuzBase>(
        AAffichage, *FLigne,
        [this](const std::string& ATitre, const std::string& ATexte) {
          FAffichages.push_back(ATitre + "|" + ATexte);
        },
        [this](const std::string& ATexte) { FJournal.push_back(ATexte); });
  }

  fs::path FDossier;
  std::unique_ptr<TLigneDeCommande> FLigne;
  std::vector<std::string> FAffichages;
  std::vector<std::string> FJournal;
};

TEST_F(DebugRuzBase, EachFailedLoadAppendsItsTextAfterThePreviousOnes) {
  const fs::path journal = FDossier / "erreurs.txt";
  auto debug = Creer_(false, {"serveur", "-logerreurbase", journal.string()});
  // A null error means nothing to record: the log file is not even created.
  debug->EnregistrerErreur(nullptr);
  EXPECT_FALSE(fs::exists(journal));
  debug->EnregistrerErreur(ErreurChargementEssai("ELEVE"));
  debug->EnregistrerErreur(ErreurChargementEssai("COURS"));
  EXPECT_EQ(ContenuJournalDebug(journal),
            "Table ELEVE\r\n  Article 3 : référence inconnue\r\n"
            "Table COURS\r\n  Article 3 : référence inconnue\r\n");
  // Only the latest error is kept, and reading it clears it: the second call returns an empty
  // text.
  EXPECT_EQ(debug->ExtraireDerniereErreur(), "Table COURS\r\n  Article 3 : référence inconnue\r\n");
  EXPECT_EQ(debug->ExtraireDerniereErreur(), "");
  EXPECT_TRUE(FAffichages.empty());
}

TEST_F(DebugRuzBase, WithoutTheParameterTheErrorIsOnlyKeptAndShownWhenAsked) {
  auto debug = Creer_(true, {"serveur"});
  debug->EnregistrerErreur(ErreurChargementEssai("ELEVE"));
  // The display callback joins title and text with "|", so one string checks both.
  EXPECT_EQ(FAffichages, std::vector<std::string>{
                             "Erreur Base de données|Table ELEVE\r\n  Article 3 : référence "
                             "inconnue\r\n"});
  EXPECT_EQ(std::distance(fs::directory_iterator(FDossier), {}), 0);
}

TEST_F(DebugRuzBase, ALogThatCannotBeWrittenIsNotedAndTheLoadGoesOn) {
  // A folder stands where the log file should be.
  const fs::path journal = FDossier / "dossier";
  // Opening a folder as a file for writing fails, which triggers the error path.
  fs::create_directories(journal);
  auto debug = Creer_(false, {"serveur", "-logerreurbase", journal.string()});
  EXPECT_NO_THROW(debug->EnregistrerErreur(ErreurChargementEssai("ELEVE")));
  ASSERT_EQ(FJournal.size(), 1u);
  // The note must name the path that failed, and the load error itself must still be available
  // afterwards.
  EXPECT_NE(FJournal[0].find(journal.string()), std::string::npos);
  EXPECT_EQ(debug->ExtraireDerniereErreur(), "Table ELEVE\r\n  Article 3 : référence inconnue\r\n");
}

}  // namespace
}  // namespace calvane
