// A report printed from the administration program through its preview, on a recording print
// server: the pages sent as one PDF job to the default printer, the print dialog that puts
// another printer and its copies behind the target, the alert refused in silence, and the
// buttons' pictures taken from the program's own.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QIcon>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <filesystem>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "admin/impression/ApercuRapportAdmin.h"
#include "admin/impression/ImpressionRapportAdmin.h"
#include "admin/tests/ApplicationAdminEssai.h"
#include "admin/tests/MessagesEnregistres.h"
#include "admin/tests/impression/RapportPagesEssai.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "platform/processus/Processus.h"
#include "shared/images/CreerGraphique.h"
#include "ui/impression/QSDialogueImprimante.h"
#include "ui/impression/QSFicheApercuImp.h"

namespace calvane {
namespace {

// One job as the recording print server received it, with the page count already read from its
// PDF.
struct TTravail {
  std::string Destination;
  std::string Titre;
  size_t Pages = 0;
  TypeOptionsTravailCups Options;
};

// Counts the page objects in the raw bytes of the PDF. The character after /Page must not be an s,
// which leaves out the /Pages nodes of the page tree: in a report of 3 pages the three /Page
// entries alone are counted and give 3. It relies on page dictionaries that are written
// uncompressed.
size_t NombrePagesPdf(const std::vector<uint8_t>& APdf) {
  const std::string texte(APdf.begin(), APdf.end());
  const std::regex page(R"(/Type\s*/Page[^s])");
  return static_cast<size_t>(std::distance(std::sregex_iterator(texte.begin(), texte.end(), page),
                                           std::sregex_iterator()));
}

TypePapierCups A4() {
  // The sheet is in hundredths of a millimetre, 21000 by 29700 for 210 by 297 mm.
  return {"A4", 9, 21000, 29700, 420, 420, 420, 420};
}

// The print dialog answered by the test: the printer of that name, the copies and collation;
// no printer cancels it.
class TApercuEssai : public TApercuRapportAdmin {
 public:
  using TApercuRapportAdmin::TApercuRapportAdmin;
  // Must be one of the server's printers when set: findText gives -1 for an unknown name, which
  // would leave the combo box without a selection.
  std::optional<std::string> FDestination;
  int FCopies = 1;
  bool FTriees = false;
  int FDialogues = 0;
  std::string FProposee;

 protected:
  bool ExecuterDialogue(TDialogueImprimante& ADialogue) override {
    // Counted before the cancel case, so a cancelled dialog is seen as opened too.
    ++FDialogues;
    // Read before the test changes the selection; afterwards it would give the test's own choice.
    FProposee = ADialogue.Destination();
    if (!FDestination) return false;
    ADialogue.ComboImprimantes->setCurrentIndex(
        ADialogue.ComboImprimantes->findText(QString::fromStdString(*FDestination)));
    ADialogue.EditCopies->setValue(FCopies);
    ADialogue.CaseTriees->setChecked(FTriees);
    return true;
  }
};

class ApercuRapportAdminTest : public ::testing::Test {
 protected:
  // The application must exist before any widget is created. The recording messages are pushed on
  // a stack that is then registered as the extension, so an alert raised while printing lands in
  // FMessages, where the tests read it.
  void SetUp() override {
    essai::AssurerApplicationAdmin();
    essai::PreparerImpression();
    FPile->Empiler(TRef<IGestionMessageSimple>(FMessages.get()));
    TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID,
                                                       TRef<IInterface>(FPile.get()));
  }
  void TearDown() override {
    // The registry outlives the fixture, so the stack is withdrawn before the next test registers
    // its own.
    TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
  }
  // A report of APages pages on the server's default printer, "Bureau".
  TImpressionRapportAdmin& Impression(int APages) {
    // The report is kept in FRapport because the printing is built on it. The three callbacks
    // below replace the print server: they give the printers, give the papers and note the jobs.
    FRapport = essai::CreerRapportPages(APages, "Journal");
    TypeServeurImpressionAdmin serveur;
    serveur.Destinations = [] {
      return std::vector<TypeDestinationCups>{{"Atelier", false}, {"Bureau", true}};
    };
    // Each request for papers is noted, which lets a test see which printers were opened and in
    // what order.
    serveur.Papiers = [this](const std::string& ADestination) {
      FOuvertes.push_back(ADestination);
      return std::vector<TypePapierCups>{A4()};
    };
    serveur.Envoi = [this](const std::string& ADestination, const std::string& ATitre,
                           const std::vector<uint8_t>& APdf,
                           const TypeOptionsTravailCups& AOptions) {
      FTravaux.push_back({ADestination, ATitre, NombrePagesPdf(APdf), AOptions});
      // The job's number is the count of jobs so far, 1 for the first, so it is never zero.
      return static_cast<int32_t>(FTravaux.size());
    };
    FImpression = std::make_unique<TImpressionRapportAdmin>(*FRapport, "", serveur);
    return *FImpression;
  }

  // Declared before FImpression, hence destroyed after the printing that was built on it.
  std::shared_ptr<TRapport> FRapport;
  std::unique_ptr<TImpressionRapportAdmin> FImpression;
  std::vector<std::string> FOuvertes;
  std::vector<TTravail> FTravaux;
  TRef<TMessagesEnregistres> FMessages = Creer<TMessagesEnregistres>();
  TRef<TPileGestionMessageSimple> FPile = Creer<TPileGestionMessageSimple>();
};

TEST_F(ApercuRapportAdminTest, ThePreviewSendsItsPagesToTheDefaultPrinterAsOneJob) {
  TApercuEssai apercu(Impression(3));
  const auto fiche = apercu.CreerApercu(false);
  fiche->show();
  EXPECT_EQ(fiche->Modele().NombrePages(), 3);
  EXPECT_TRUE(fiche->BoutonOutilImpression->isVisible());
  fiche->BoutonImprimer->click();
  EXPECT_EQ(fiche->result(), QDialog::Accepted);
  EXPECT_EQ(FOuvertes, std::vector<std::string>{"Bureau"});
  ASSERT_EQ(FTravaux.size(), 1u);
  EXPECT_EQ(FTravaux[0].Destination, "Bureau");
  EXPECT_EQ(FTravaux[0].Titre, "Journal");
  EXPECT_EQ(FTravaux[0].Pages, 3u);
  EXPECT_EQ(FTravaux[0].Options.Papier, "A4");
  EXPECT_TRUE(FMessages->FMessages.empty());
}

TEST_F(ApercuRapportAdminTest, ThePrintDialogPutsTheChosenPrinterAndItsCopiesBehindTheTarget) {
  TApercuEssai apercu(Impression(2));
  apercu.FDestination = "Atelier";
  apercu.FCopies = 3;
  apercu.FTriees = true;
  const auto fiche = apercu.CreerApercu(true);
  fiche->show();
  fiche->BoutonOutilImpression->click();
  EXPECT_EQ(apercu.FDialogues, 1);
  EXPECT_EQ(apercu.FProposee, "Bureau") << "the printer in use is offered first";
  // One request for papers per printer: the default one first, then the one chosen in the dialog.
  EXPECT_EQ(FOuvertes, (std::vector<std::string>{"Bureau", "Atelier"}));
  EXPECT_EQ(FImpression->NomImprimante(), "Atelier");
  EXPECT_EQ(essai::CopiesCible(*FImpression), 3);
  EXPECT_TRUE(essai::CopiesTrieesCible(*FImpression));
  fiche->BoutonImprimer->click();
  EXPECT_EQ(fiche->result(), QDialog::Accepted);
  ASSERT_EQ(FTravaux.size(), 1u);
  EXPECT_EQ(FTravaux[0].Destination, "Atelier");
  EXPECT_EQ(FTravaux[0].Pages, 2u) << "the pages generated again for that printer";
  // The copies travel as a job option: the PDF keeps its 2 pages and is not written out three
  // times as 6.
  EXPECT_EQ(FTravaux[0].Options.Copies, 3);
  EXPECT_TRUE(FTravaux[0].Options.CopiesTriees);
}

TEST_F(ApercuRapportAdminTest, ACancelledPrintDialogKeepsThePrinterAndItsSettings) {
  // FDestination stays unset, so ExecuterDialogue returns false as a cancelled dialog would.
  TApercuEssai apercu(Impression(1));
  const auto fiche = apercu.CreerApercu(true);
  fiche->show();
  fiche->BoutonOutilImpression->click();
  EXPECT_EQ(apercu.FDialogues, 1);
  EXPECT_EQ(FOuvertes, std::vector<std::string>{"Bureau"});
  EXPECT_EQ(FImpression->NomImprimante(), "Bureau");
  EXPECT_EQ(essai::CopiesCible(*FImpression), 1);
  EXPECT_TRUE(FTravaux.empty());
}

TEST_F(ApercuRapportAdminTest, ARefusedPrintAboveTheAlertLimitIsSilentAndKeepsThePreview) {
  TApercuEssai apercu(Impression(3));
  // Three pages against a limit of 2 are enough to raise the question. The answer is set before
  // the click because the question is asked and answered inside it.
  essai::ReglerAlerte(*FImpression, 2);
  FMessages->FReponse = KReponseNon;
  const auto fiche = apercu.CreerApercu(false);
  fiche->show();
  fiche->BoutonImprimer->click();
  ASSERT_EQ(FMessages->FTitres, std::vector<std::string>{"Attention !"})
      << "the question only, the interruption is not shown";
  EXPECT_EQ(FMessages->FMessages[0],
            "Vous avez lancé une impression de 3 pages. Confirmez-vous cette impression ?");
  EXPECT_TRUE(FTravaux.empty());
  // A refusal must not close the preview as a successful print does.
  EXPECT_NE(fiche->result(), QDialog::Accepted);
}

TEST_F(ApercuRapportAdminTest, TheButtonsTakeTheProgramsPicturesAndKeepTheirHints) {
  TApercuEssai apercu(Impression(2));
  // The pictures are looked for in the folder of the test program itself, so they must be placed
  // next to it.
  const TModuleRessources module(std::filesystem::path(CheminExecutable()).parent_path().string());
  apercu.SetImagesBoutons(TApercuRapportAdmin::ImagesDuProgramme(nullptr, module));
  const auto fiche = apercu.CreerApercu(false);
  fiche->show();
  for (QAbstractButton* bouton : std::initializer_list<QAbstractButton*>{
           fiche->BoutonZoomPlus, fiche->BoutonZoomMoins, fiche->BoutonZoomAjuste,
           fiche->BoutonZoomLargeur, fiche->BoutonZoom100, fiche->BoutonPremierePage,
           fiche->BoutonPagePrec, fiche->BoutonPageSuiv, fiche->BoutonDernierePage,
           fiche->BoutonOutilImpression}) {
    // Names the button in a failure, since the ten of them share the same two checks.
    SCOPED_TRACE(bouton->objectName().toStdString());
    EXPECT_FALSE(bouton->icon().isNull());
    EXPECT_FALSE(bouton->toolTip().isEmpty());
  }
  EXPECT_EQ(fiche->BoutonZoomPlus->toolTip().toStdString(), "Zoom +");
  EXPECT_EQ(fiche->BoutonImprimer->text().toStdString(), "Imprimer") << "no picture of its own";
  essai::GarderCaptureAdmin(fiche.get(), "ApercuRapportAdmin");
}

TEST_F(ApercuRapportAdminTest, WithoutPicturesTheButtonsKeepTheirTexts) {
  TApercuEssai apercu(Impression(1));
  // Points to a folder that the test does not create, so no picture is found and the buttons fall
  // back to the texts checked below.
  const TModuleRessources vide((std::filesystem::temp_directory_path() / "sans-images").string());
  apercu.SetImagesBoutons(TApercuRapportAdmin::ImagesDuProgramme(nullptr, vide));
  const auto fiche = apercu.CreerApercu(false);
  fiche->show();
  EXPECT_TRUE(fiche->BoutonZoomPlus->icon().isNull());
  EXPECT_EQ(fiche->BoutonZoomPlus->text().toStdString(), "+");
  EXPECT_EQ(fiche->BoutonOutilImpression->text().toStdString(), "Configurer");
}

}  // namespace
}  // namespace calvane
