// The administration program's printer target on a recording printer: the paper kept or
// replaced, the range and the documents printed as jobs, pages turned to the printer's
// orientation, the alert above a page count, and the printer's settings put back.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "foundation/texte/Ressources.h"
#include "printing/moteur/ImpressionExceptions.h"
#include "printing/moteur/ImpressionMecanisme.h"
#include "printing/rapports/ImpressionCibleRapportImprimante.h"
#include "printing/rapports/RessourcesImpression.h"
#include "printing/tests/RapportEssai.h"

namespace calvane {
namespace {

using essai::TImprimableEssai;
using essai::TypeBlocEssai;

// A printer that records its jobs: "travail <title>", "feuille <rotation>", "fin", "abandon".
class TImprimanteEssai : public IImprimanteRapport {
 public:
  // The getters and setters work straight on public fields, so a test can play the user changing
  // the printer between two steps, and can read back what the target left there.
  std::string Nom() const override { return FNom; }
  TypeConfiguration Configuration() const override { return FConfiguration; }
  void SetConfiguration(const TypeConfiguration& AConfiguration) override {
    FConfiguration = AConfiguration;
  }
  std::vector<std::pair<std::string, int16_t>> Papiers() const override { return FPapiers; }
  TPrinterOrientation Orientation() const override { return FOrientation; }
  void SetOrientation(TPrinterOrientation AOrientation) override { FOrientation = AOrientation; }
  // Both sizes stay the same whatever FOrientation holds, so a test that changes the orientation
  // changes nothing else about the printer.
  TSize TaillePhysique() const override { return {5100, 7000}; }
  TSize ZoneImprimable() const override { return {4800, 6800}; }
  bool EnCoursDImpression() const override { return false; }
  void Abandonner() override { FJournal.push_back("abandon"); }
  void DebuterTravail(const std::string& ATitre) override {
    FJournal.push_back("travail " + ATitre);
  }
  // The page's content is dropped. The journal keeps the rotation alone, which is enough to count
  // sheets and check how each was turned.
  void ImprimerPage(const TMetafile&, int32_t ARotation) override {
    FJournal.push_back("feuille " + std::to_string(ARotation));
  }
  bool TerminerTravail() override {
    FJournal.push_back("fin");
    return true;
  }
  // Counts the journal lines that begin with "feuille"; rfind from position 0 can match at the
  // very start only, so a job title containing the word is not counted.
  int Feuilles() const {
    int feuilles = 0;
    for (const std::string& ligne : FJournal) feuilles += ligne.rfind("feuille", 0) == 0 ? 1 : 0;
    return feuilles;
  }

  std::string FNom = "Bureau";
  TypeConfiguration FConfiguration;
  std::vector<std::pair<std::string, int16_t>> FPapiers;
  TPrinterOrientation FOrientation = TPrinterOrientation::poPortrait;
  std::vector<std::string> FJournal;
};

// Ties one report, one recording printer and one target together. The printer and the report are
// declared before the target built on them, so they are destroyed after it.
class CibleRapportImprimanteTest : public ::testing::Test {
 protected:
  // Runs once, before the first test of the suite. Both calls change program-wide state rather
  // than the fixture, so they need no repeating for each test.
  static void SetUpTestSuite() {
    EnregistrerRessourcesImpression(TRessources::ModulePrincipal());
    SetImpressionSansImprimante(true);
  }
  // A report of APages pages, one block a page, the first two Zère's, the others Léa's.
  TCibleRapportImprimante& Cible(int APages, bool AConfirme = false) {
    TOptionsRapport& options = FRapport.Options();
    options.FAvecDate = options.FAvecPage = options.FAvecBase = options.FAvecPied = false;
    options.FIgnorerQSMessages = true;
    options.FOrientation = TPrinterOrientation::poPortrait;
    options.FNomDuJob = "Bulletins";
    // The callback stands for the confirmation box: it records the question, then gives the answer
    // chosen by the test. AConfirme is captured by value because the target calls back long after
    // Cible has returned.
    FCible = std::make_unique<TCibleRapportImprimante>(
        FRapport, FImprimante,
        [this, AConfirme](const std::string& ATitre, const std::string& ATexte) {
          FQuestions.push_back(ATitre + " " + ATexte);
          return AConfirme;
        });
    FRapport.SetCibleRapport(FCible.get(), TypeCibleRapport::impCibleImprimante);
    std::vector<TypeBlocEssai> blocs;
    // The first two pages carry one document name and the rest another: 3 pages make a document of
    // two pages and one of one, while 1 or 2 pages make a single document.
    for (int i = 0; i < APages; ++i)
      blocs.push_back({"Page " + std::to_string(i + 1), 6000, i < 2 ? "Zère Dupont" : "Léa Petit"});
    FImprimable = new TImprimableEssai(FRapport, {{"", blocs}});
    return *FCible;
  }

  TImprimanteEssai FImprimante;
  TRapport FRapport;
  std::unique_ptr<TCibleRapportImprimante> FCible;
  TImprimableEssai* FImprimable = nullptr;
  std::vector<std::string> FQuestions;
};

TEST_F(CibleRapportImprimanteTest, AStoredPaperThePrinterLacksBecomesA4ElseItsFirstByName) {
  struct TCas {
    const char* Nom;
    std::vector<std::pair<std::string, int16_t>> Papiers;
    int16_t Imprimante;
    int16_t Attendu;
  };
  // An offered paper is kept even when A4 is on the list too, as with 11. Paper 70 is not offered,
  // so A4 (9) replaces it, and where there is no A4 the first by name does: "Legal" sorts before
  // "Letter", which gives 5 although it is listed second.
  const TCas cas[] = {
      {"offert", {{"Letter", 1}, {"A4", 9}, {"A5", 11}}, 11, 11},
      {"A4 à la place", {{"Letter", 1}, {"A4", 9}}, 70, 9},
      {"le premier par son nom", {{"Letter", 1}, {"Legal", 5}}, 70, 5},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // Each case gets a new target, so neither a stored paper nor a list of formats carries over
    // from the case before.
    TCibleRapportImprimante& cible = Cible(1);
    FImprimante.FPapiers = c.Papiers;
    FImprimante.FConfiguration.Papier = c.Imprimante;
    FImprimante.FConfiguration.Copies = 3;
    FImprimante.FConfiguration.Monochrome = true;
    bool modifiee = false;
    cible.LireConfigurationCible(modifiee);
    EXPECT_TRUE(modifiee);
    const TOptionsCibleImprimante& options = cible.OptionsImprimante();
    EXPECT_EQ(options.FFormatPapier, c.Attendu);
    EXPECT_EQ(options.FNbCopies, 3);
    EXPECT_TRUE(cible.EstNoirEtBlanc());
    std::vector<std::pair<std::string, int16_t>> parNom = c.Papiers;
    std::sort(parNom.begin(), parNom.end());
    EXPECT_EQ(options.FFormatPapierDisponible, parNom) << "sorted by name";
    // The printer still holds its own paper. When that is 11 and 11 was stored, nothing has
    // changed; when it is 70 and 9 or 5 was stored, the difference is reported again. The flag
    // goes in as true, so the first case also shows that the call clears it.
    cible.LireConfigurationCible(modifiee);
    EXPECT_EQ(modifiee, c.Imprimante != c.Attendu) << "the same paper again";
  }
  // Options that have read no printer have no list of papers to take a name from, so the text is
  // empty instead of an error.
  TOptionsCibleImprimante sansPapier;
  EXPECT_EQ(sansPapier.GetTexteFormatPapier(), "");
}

TEST_F(CibleRapportImprimanteTest, PagesTwoToThreeOfFiveAreTwoSheets) {
  TCibleRapportImprimante& cible = Cible(5);
  FRapport.GenererPages();
  ASSERT_EQ(FRapport.NombrePagesApercu(), 5);
  // The range counts from 1 and includes both ends, so 2 to 3 gives two sheets, within a single
  // job.
  cible.ListeDocuments().SetPremierePage(2);
  cible.ListeDocuments().SetDernierePage(3);
  EXPECT_TRUE(cible.Lancer());
  EXPECT_EQ(FImprimante.FJournal,
            (std::vector<std::string>{"travail Bulletins", "feuille 0", "feuille 0", "fin"}));
  EXPECT_EQ(FRapport.NombrePagesApercu(), 0) << "the pages are freed";
}

// Landscape pages generated, then the printer set back to portrait: each page is turned on its
// own, the next one starting from no turn.
TEST_F(CibleRapportImprimanteTest, ALandscapePageOnAPortraitPrinterIsTurnedBackEachPage) {
  TCibleRapportImprimante& cible = Cible(2);
  // Set before GenererPages, since a page takes its orientation when it is generated. The
  // printer's is changed afterwards, so that the two disagree when Lancer compares them.
  FImprimable->FOrientation = TPrinterOrientation::poLandscape;
  FRapport.GenererPages();
  FImprimante.FOrientation = TPrinterOrientation::poPortrait;
  EXPECT_TRUE(cible.Lancer());
  // A turn that was carried over from one page to the next would show as -180 on the second sheet.
  EXPECT_EQ(FImprimante.FJournal,
            (std::vector<std::string>{"travail Bulletins", "feuille -90", "feuille -90", "fin"}));
}

TEST_F(CibleRapportImprimanteTest, APortraitPageOnALandscapePrinterIsTurnedTheOtherWay) {
  TCibleRapportImprimante& cible = Cible(1);
  FImprimable->FOrientation = TPrinterOrientation::poPortrait;
  FRapport.GenererPages();
  FImprimante.FOrientation = TPrinterOrientation::poLandscape;
  EXPECT_TRUE(cible.Lancer());
  // The sign depends on which side is landscape: -90 for a landscape page on a portrait printer,
  // 90 for this opposite case.
  EXPECT_EQ(FImprimante.FJournal,
            (std::vector<std::string>{"travail Bulletins", "feuille 90", "fin"}));
}

TEST_F(CibleRapportImprimanteTest, ARefusedPrintAboveTheAlertLimitPrintsNothing) {
  TCibleRapportImprimante& cible = Cible(12);
  cible.Options().FDeclencherAlerteCible = true;
  cible.Options().FLimiteAlerteCible = 10;
  // The refusal leaves Lancer as an exception, not as a false result. It comes before any job is
  // started, so the journal stays empty, and the pages already generated are still freed.
  EXPECT_THROW(cible.Lancer(), EExceptionImpressionInterruption);
  ASSERT_EQ(FQuestions.size(), 1u);
  EXPECT_EQ(FQuestions[0],
            "Attention ! Vous avez lancé une impression de 12 pages. Confirmez-vous cette "
            "impression ?");
  EXPECT_TRUE(FImprimante.FJournal.empty());
  EXPECT_EQ(FRapport.NombrePagesApercu(), 0);
}

TEST_F(CibleRapportImprimanteTest, AConfirmedPrintAboveTheAlertLimitPrintsEveryPage) {
  TCibleRapportImprimante& cible = Cible(12, true);
  cible.Options().FDeclencherAlerteCible = true;
  cible.Options().FLimiteAlerteCible = 10;
  EXPECT_TRUE(cible.Lancer());
  // One question covers the whole print, however many pages lie above the limit.
  EXPECT_EQ(FQuestions.size(), 1u);
  EXPECT_EQ(FImprimante.Feuilles(), 12);
}

TEST_F(CibleRapportImprimanteTest, AtTheAlertLimitNothingIsAsked) {
  TCibleRapportImprimante& cible = Cible(10);
  cible.Options().FDeclencherAlerteCible = true;
  cible.Options().FLimiteAlerteCible = 10;
  // The limit itself is still allowed: 10 pages against 10 raise no alert. The callback would
  // refuse here, so a question asked by mistake would also make Lancer throw.
  EXPECT_TRUE(cible.Lancer());
  EXPECT_TRUE(FQuestions.empty());
  EXPECT_EQ(FImprimante.Feuilles(), 10);
}

TEST_F(CibleRapportImprimanteTest, OneDocumentPerResourcePrintsTheWholeReportAsOneJobEach) {
  TCibleRapportImprimante& cible = Cible(3);
  cible.Options().FUnDocumentParRessource = true;
  FRapport.GenererPages();
  // This range would select the last page alone. With one document per resource it is ignored, and
  // the three pages come out as a job of two sheets and a job of one.
  cible.ListeDocuments().SetPremierePage(3);
  cible.ListeDocuments().SetDernierePage(3);
  EXPECT_TRUE(cible.Lancer());
  EXPECT_EQ(FImprimante.FJournal,
            (std::vector<std::string>{"travail Bulletins_Zere_Dupont", "feuille 0", "feuille 0",
                                      "fin", "travail Bulletins_Lea_Petit", "feuille 0", "fin"}));
}

TEST_F(CibleRapportImprimanteTest, ThePrintersSettingsArePutBackWhenThePagesAreFreed) {
  TCibleRapportImprimante& cible = Cible(1);
  // These are the values to find again at the end: one copy, no monochrome, paper 9. The target's
  // options below differ from them, so a restore that did nothing would be seen.
  FImprimante.FConfiguration = {1, 0, false, false, 9};
  FRapport.Options().FOrientation = TPrinterOrientation::poLandscape;
  TOptionsCibleImprimante& options = cible.OptionsImprimante();
  options.FNbCopies = 4;
  options.FCopiesTriees = true;
  options.FNoirEtBlanc = true;
  options.FFormatPapier = 11;
  // Keeps the printer's present settings before writing the options over them. The orientation
  // comes from the report's options, the rest from the target's.
  cible.ConfigurerCible();
  EXPECT_EQ(FImprimante.FConfiguration.Copies, 4);
  EXPECT_TRUE(FImprimante.FConfiguration.CopiesTriees);
  EXPECT_TRUE(FImprimante.FConfiguration.Monochrome);
  EXPECT_EQ(FImprimante.FConfiguration.Papier, 11);
  EXPECT_EQ(FImprimante.FOrientation, TPrinterOrientation::poLandscape);
  cible.LibererPagesCible();
  EXPECT_EQ(FImprimante.FConfiguration.Copies, 1);
  EXPECT_FALSE(FImprimante.FConfiguration.Monochrome);
  EXPECT_EQ(FImprimante.FConfiguration.Papier, 9);
  EXPECT_EQ(FImprimante.FOrientation, TPrinterOrientation::poPortrait);
  // Nothing kept any more: a second release changes nothing.
  FImprimante.FConfiguration.Copies = 7;
  cible.LibererPagesCible();
  EXPECT_EQ(FImprimante.FConfiguration.Copies, 7);
}

TEST_F(CibleRapportImprimanteTest, AnotherPrinterKeepsItsOwnSettings) {
  TCibleRapportImprimante& cible = Cible(1);
  cible.OptionsImprimante().FNbCopies = 4;
  cible.ConfigurerCible();
  // The kept settings belong to the printer that had the earlier name. Under another name they are
  // not written back, so the 4 copies stay.
  FImprimante.FNom = "Atelier";
  cible.LibererPagesCible();
  EXPECT_EQ(FImprimante.FConfiguration.Copies, 4);
}

}  // namespace
}  // namespace calvane
