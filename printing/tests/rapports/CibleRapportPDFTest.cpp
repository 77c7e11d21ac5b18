// The administration program's PDF files: one per document named after the job and the
// document, or one of every page; a file that cannot be written is told and the others are
// still written; the choice of the file may be cancelled.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "foundation/objet/QSFactoryGUID.h"
#include "foundation/texte/Ressources.h"
#include "platform/processus/ProgrammeLance.h"
#include "printing/rapports/ImpressionCibleRapportPDF.h"
#include "printing/rapports/RessourcesImpression.h"
#include "printing/tests/RapportEssai.h"

namespace calvane {
namespace {

namespace fs = std::filesystem;
using essai::TImprimableEssai;

// Runs a program and returns its output once it has ended. An exit code that does not come within
// two minutes is given as -1, which a check against 0 then rejects. ACode may be null when the
// caller wants the text alone.
std::string Lire(const std::vector<std::string>& AArguments, int* ACode = nullptr) {
  TProgrammeLance programme(AArguments, {});
  const int code = programme.AttendreFin(std::chrono::minutes(2)).value_or(-1);
  if (ACode) *ACode = code;
  return programme.Sortie();
}

// Gives each test a folder of its own, a report and a PDF target whose two dialogs are replaced by
// recorders. The tests then judge the files on disk with outside tools, not the target's own
// account of them.
class CibleRapportPDFTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    EnregistrerRessourcesImpression(TRessources::ModulePrincipal());
    SetImpressionSansImprimante(true);
  }
  // The generated identifier keeps runs at the same time out of each other's folder.
  CibleRapportPDFTest()
      : FDossier(fs::temp_directory_path() / ("cible_pdf_" + TQSFactoryGUID::CreateGUIDHexa())) {
    fs::create_directories(FDossier);
  }
  ~CibleRapportPDFTest() override {
    // The overload with an error code does not throw for a file system error. An exception leaving
    // a destructor would end the whole test program.
    std::error_code erreur;
    fs::remove_all(FDossier, erreur);
  }

  // A target over two pupils' documents, saving into the test's folder under "Bulletins".
  TCibleRapportPDF& Cible(bool AUnDocumentParRessource, bool AConfirmation = false) {
    TOptionsRapport& options = FRapport.Options();
    options.FAvecDate = options.FAvecPage = options.FAvecBase = options.FAvecPied = false;
    options.FIgnorerQSMessages = true;
    options.FOrientation = TPrinterOrientation::poPortrait;
    options.FNomDuJob = "Bulletins";
    TDialoguesCiblePDF dialogues;
    dialogues.Message = [this](const std::string& ATitre, const std::string& AMessage) {
      FMessages.push_back(ATitre + " / " + AMessage);
    };
    // Stands for the file dialog. It notes what was proposed, and whether a name or just a folder
    // was asked for, then returns FChoix as it is at the time of the call. An empty FChoix means
    // the user cancelled.
    dialogues.ChoisirFichier =
        [this](const std::string& ADossier, const std::string& ANom, const std::string& AExtension,
               bool ANomAChoisir) -> std::optional<std::pair<std::string, std::string>> {
      FDemandes.push_back(ADossier + "|" + ANom + "|" + AExtension + "|" +
                          (ANomAChoisir ? "nom" : "dossier"));
      return FChoix;
    };
    FCible = std::make_unique<TCibleRapportPDF>(FRapport, dialogues);
    TOptionsCiblePDF& cible = FCible->OptionsPDF();
    cible.FRenduImage.FFormatDocument = TypeFormatDocument::impA4;
    cible.FRepertoire = FDossier.string();
    cible.FConfirmationRepertoire = AConfirmation;
    cible.FUnDocumentParRessource = AUnDocumentParRessource;
    FRapport.SetCibleRapport(FCible.get(), TypeCibleRapport::impCiblePDF);
    // Three pages in two documents: two pages under the first name, one under the second. The page
    // counts in the tests come from here.
    new TImprimableEssai(FRapport, {{"",
                                     {{"Bulletin de Zere Dupont", 6000, "Zère Dupont"},
                                      {"Moyenne generale 14,5", 6000, "Zère Dupont"},
                                      {"Bulletin de Lea Petit", 6000, "Léa Petit"}}}});
    return *FCible;
  }
  // Reads the page count from the tool's "Pages:" line: skips the six characters of the label,
  // then the blanks, and takes the rest of the line, so "Pages:   2" gives "2". Without such a
  // line it returns an empty string, and the comparison fails instead of the test crashing.
  static std::string Pages(const fs::path& AChemin) {
    const std::string infos = Lire({"/usr/bin/pdfinfo", AChemin.string()});
    const size_t position = infos.find("Pages:");
    if (position == std::string::npos) return "";
    const size_t debut = infos.find_first_not_of(' ', position + 6);
    return infos.substr(debut, infos.find('\n', debut) - debut);
  }

  fs::path FDossier;
  TRapport FRapport;
  std::unique_ptr<TCibleRapportPDF> FCible;
  std::vector<std::string> FMessages;
  std::vector<std::string> FDemandes;
  std::optional<std::pair<std::string, std::string>> FChoix;
};

TEST_F(CibleRapportPDFTest, EachDocumentIsAFileNamedAfterTheJobAndItsAsciiName) {
  TCibleRapportPDF& cible = Cible(true);
  ASSERT_TRUE(cible.Lancer());
  // The names join the job and the document with underscores, with the accents removed and the
  // space replaced.
  for (const char* nom : {"Bulletins_Zere_Dupont.pdf", "Bulletins_Lea_Petit.pdf"}) {
    const fs::path chemin = FDossier / nom;
    ASSERT_TRUE(fs::exists(chemin)) << nom;
    int code = -1;
    const std::string controle = Lire({"/usr/bin/qpdf", "--check", chemin.string()}, &code);
    EXPECT_EQ(code, 0) << controle;
  }
  EXPECT_EQ(Pages(FDossier / "Bulletins_Zere_Dupont.pdf"), "2");
  EXPECT_EQ(Pages(FDossier / "Bulletins_Lea_Petit.pdf"), "1");
  EXPECT_TRUE(FDemandes.empty()) << "no confirmation asked";
  EXPECT_TRUE(FMessages.empty());
  EXPECT_EQ(FRapport.NombrePagesApercu(), 0) << "the pages are freed";
  // The printer object lasts only as long as the run, so nothing is left to hold a finished file.
  EXPECT_EQ(cible.PDFPrinter(), nullptr);
}

TEST_F(CibleRapportPDFTest, WithoutOneDocumentPerResourceEveryPageGoesToOneFile) {
  ASSERT_TRUE(Cible(false).Lancer());
  // All three pages are in one file, named after the job alone.
  EXPECT_EQ(Pages(FDossier / "Bulletins.pdf"), "3");
  EXPECT_FALSE(fs::exists(FDossier / "Bulletins_Zere_Dupont.pdf"));
}

// The folder taking the first file's place has an entry of its own, so it is not empty and a plain
// removal cannot clear the way for the file.
TEST_F(CibleRapportPDFTest, AFileThatCannotBeWrittenIsToldAndTheOthersAreWritten) {
  // A folder stands where the first file goes.
  fs::create_directories(FDossier / "Bulletins_Zere_Dupont.pdf" / "occupe");
  // The temporary stream closes at the end of this statement, so the old content is on disk before
  // the target runs. It is no PDF, so a page count of 1 proves the file was replaced.
  std::ofstream(FDossier / "Bulletins_Lea_Petit.pdf") << "ancien";
  // The result is still true: a file that fails is reported through the message and does not make
  // the run a failure.
  ASSERT_TRUE(Cible(true).Lancer());
  ASSERT_EQ(FMessages.size(), 1u);
  EXPECT_EQ(FMessages[0],
            "Création de \"Bulletins_Zere_Dupont.pdf\" impossible! / Vérifiez qu'il n'est pas "
            "déjà ouvert par un autre programme.");
  EXPECT_EQ(Pages(FDossier / "Bulletins_Lea_Petit.pdf"), "1") << "the old file is replaced";
}

TEST_F(CibleRapportPDFTest, TheChosenFolderAndNameAreUsedAndKept) {
  const fs::path autre = FDossier / "autre";
  fs::create_directories(autre);
  // The name is given without an extension; the target adds ".pdf" to it.
  FChoix = std::make_pair(autre.string(), std::string("Trimestre"));
  TCibleRapportPDF& cible = Cible(false, true);
  ASSERT_TRUE(cible.Lancer());
  ASSERT_EQ(FDemandes.size(), 1u);
  EXPECT_EQ(FDemandes[0], FDossier.string() + "|Bulletins|pdf|nom");
  EXPECT_EQ(Pages(autre / "Trimestre.pdf"), "3");
  // The chosen folder replaces the configured one in the options, so it is what the next run would
  // propose.
  EXPECT_EQ(cible.OptionsPDF().FRepertoire, autre.string());
}

TEST_F(CibleRapportPDFTest, CancellingTheChoiceWritesNothing) {
  TCibleRapportPDF& cible = Cible(true, true);
  // FChoix was left empty, so the dialog counts as cancelled and Lancer returns false without an
  // exception.
  EXPECT_FALSE(cible.Lancer());
  ASSERT_EQ(FDemandes.size(), 1u);
  EXPECT_EQ(FDemandes[0], FDossier.string() + "|Bulletins|pdf|dossier")
      << "one file per document: the folder alone is chosen";
  EXPECT_TRUE(fs::is_empty(FDossier));
}

}  // namespace
}  // namespace calvane
