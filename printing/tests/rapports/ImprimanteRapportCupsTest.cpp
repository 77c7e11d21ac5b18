// The print server's printer as the printer target uses it, its jobs caught before they leave:
// the chosen paper and its printable area in the printer's pixels, and each job's PDF and
// options.

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "foundation/texte/Ressources.h"
#include "printing/moteur/ImpressionMecanisme.h"
#include "printing/rapports/ImprimanteRapportCups.h"
#include "printing/rapports/RapportApercuImpression.h"
#include "printing/rapports/RessourcesImpression.h"
#include "printing/tests/RapportEssai.h"

namespace calvane {
namespace {

using essai::TImprimableEssai;
using essai::TypeBlocEssai;

// A4 with 5 mm margins, and Letter without.
const std::vector<TypePapierCups> KPapiers = {
    {"iso_a4_210x297mm", 9, 21000, 29700, 500, 500, 500, 500},
    {"na_letter_8.5x11in", 1, 21590, 27940, 0, 0, 0, 0},
};

struct TTravailEnvoye {
  std::string Destination;
  std::string Titre;
  std::vector<uint8_t> Pdf;
  TypeOptionsTravailCups Options;
};

// The page sizes of a PDF, in points, in the order of its pages.
std::vector<std::pair<double, double>> TaillesPages(const std::vector<uint8_t>& APdf) {
  const std::string texte(APdf.begin(), APdf.end());
  const std::regex boite(R"(/MediaBox \[ *0 +0 +([0-9.]+) +([0-9.]+) *\])");
  std::vector<std::pair<double, double>> tailles;
  for (auto it = std::sregex_iterator(texte.begin(), texte.end(), boite);
       it != std::sregex_iterator(); ++it)
    tailles.emplace_back(std::stod((*it)[1]), std::stod((*it)[2]));
  return tailles;
}

TEST(ImprimanteRapportCups, TheChosenPaperGivesTheSheetAndItsPrintableArea) {
  struct TCas {
    const char* Nom;
    std::vector<TypePapierCups> Papiers;
    int16_t Papier;
    TPrinterOrientation Orientation;
    TSize Physique, Zone;
  };
  const TCas cas[] = {
      {"A4 portrait", KPapiers, 9, TPrinterOrientation::poPortrait, {4961, 7016}, {4724, 6780}},
      {"A4 landscape", KPapiers, 9, TPrinterOrientation::poLandscape, {7016, 4961}, {6780, 4724}},
      {"Letter", KPapiers, 1, TPrinterOrientation::poPortrait, {5100, 6600}, {5100, 6600}},
      {"a paper it lacks: A4",
       KPapiers,
       11,
       TPrinterOrientation::poPortrait,
       {4961, 7016},
       {4724, 6780}},
      {"no paper described: A4 to the edge",
       {},
       9,
       TPrinterOrientation::poPortrait,
       {4961, 7016},
       {4961, 7016}},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TImprimanteRapportCups imprimante("Bureau", c.Papiers, {});
    IImprimanteRapport::TypeConfiguration configuration;
    configuration.Papier = c.Papier;
    imprimante.SetConfiguration(configuration);
    imprimante.SetOrientation(c.Orientation);
    EXPECT_EQ(imprimante.TaillePhysique(), c.Physique);
    EXPECT_EQ(imprimante.ZoneImprimable(), c.Zone);
  }
  TImprimanteRapportCups imprimante("Bureau", KPapiers, {});
  EXPECT_EQ(imprimante.Configuration().Papier, 9) << "starts on A4";
  EXPECT_EQ(imprimante.Papiers(), (std::vector<std::pair<std::string, int16_t>>{
                                      {"iso_a4_210x297mm", 9}, {"na_letter_8.5x11in", 1}}));
}

class ImprimanteRapportCupsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    EnregistrerRessourcesImpression(TRessources::ModulePrincipal());
    SetImpressionSansImprimante(true);
  }
  ImprimanteRapportCupsTest() {
    TOptionsRapport& options = FRapport.Options();
    options.FAvecDate = options.FAvecPage = options.FAvecBase = options.FAvecPied = false;
    options.FIgnorerQSMessages = true;
    options.FOrientation = TPrinterOrientation::poPortrait;
    options.FNomDuJob = "Bulletins";
    FRapport.SetCibleRapport(&FCible, TypeCibleRapport::impCibleImprimante);
    std::vector<TypeBlocEssai> blocs;
    for (int i = 0; i < 5; ++i) blocs.push_back({"Page " + std::to_string(i + 1), 6000, "Léa"});
    new TImprimableEssai(FRapport, {{"", blocs}});
  }

  std::vector<TTravailEnvoye> FEnvois;
  TImprimanteRapportCups FImprimante{
      "Bureau", KPapiers,
      [this](const std::string& ADestination, const std::string& ATitre,
             const std::vector<uint8_t>& APdf, const TypeOptionsTravailCups& AOptions) {
        FEnvois.push_back({ADestination, ATitre, APdf, AOptions});
        return static_cast<int32_t>(FEnvois.size());
      }};
  TRapport FRapport;
  TCibleRapportImprimante FCible{FRapport, FImprimante};
};

TEST_F(ImprimanteRapportCupsTest, AJobIsOnePdfOfItsPagesAtThePrintableAreasSize) {
  TOptionsCibleImprimante& options = FCible.OptionsImprimante();
  options.FNbCopies = 2;
  options.FCopiesTriees = true;
  options.FNoirEtBlanc = true;
  options.FFormatPapier = 9;
  FCible.ConfigurerCible();
  FRapport.GenererPages();
  ASSERT_EQ(FRapport.NombrePagesApercu(), 5);
  FCible.ListeDocuments().SetPremierePage(2);
  FCible.ListeDocuments().SetDernierePage(3);
  ASSERT_TRUE(FCible.Lancer());

  ASSERT_EQ(FEnvois.size(), 1u);
  const TTravailEnvoye& travail = FEnvois.front();
  EXPECT_EQ(travail.Destination, "Bureau");
  EXPECT_EQ(travail.Titre, "Bulletins");
  EXPECT_EQ(travail.Options.Copies, 2);
  EXPECT_TRUE(travail.Options.CopiesTriees);
  EXPECT_TRUE(travail.Options.Monochrome);
  EXPECT_FALSE(travail.Options.Paysage);
  EXPECT_EQ(travail.Options.Papier, "iso_a4_210x297mm");
  ASSERT_GE(travail.Pdf.size(), 5u);
  EXPECT_EQ(std::string(travail.Pdf.begin(), travail.Pdf.begin() + 5), "%PDF-");
  // Two pages, each the printable area of A4 less 5 mm a side: 200 x 287 mm.
  const auto tailles = TaillesPages(travail.Pdf);
  ASSERT_EQ(tailles.size(), 2u);
  for (const auto& [largeur, hauteur] : tailles) {
    EXPECT_NEAR(largeur, 200 / 25.4 * 72, 1.0);
    EXPECT_NEAR(hauteur, 287 / 25.4 * 72, 1.0);
  }
}

TEST_F(ImprimanteRapportCupsTest, AJobWithoutPageSendsNothing) {
  FImprimante.DebuterTravail("Vide");
  EXPECT_TRUE(FImprimante.EnCoursDImpression());
  EXPECT_FALSE(FImprimante.TerminerTravail());
  EXPECT_FALSE(FImprimante.EnCoursDImpression());
  EXPECT_TRUE(FEnvois.empty());
}

// The preview reads the same report through its own interface and prints the range it chose.
TEST_F(ImprimanteRapportCupsTest, ThePreviewReadsTheReportAndPrintsItsRange) {
  FCible.Options().FMargesNonImprimable = TMarges(0.5, 0.5, 0.5, 0.5);
  FCible.ConfigurerCible();
  FRapport.GenererPages();
  TRapportApercuImpression apercu(FRapport);
  EXPECT_EQ(apercu.NombrePages(), 5);
  EXPECT_EQ(apercu.Cible(), TypeCibleApercu::Imprimante);
  EXPECT_FALSE(apercu.Paysage());
  EXPECT_FALSE(apercu.UnDocumentParRessource());
  // The printable area of A4 less 5 mm a side, to the hundredth of a millimetre's rounding.
  const TTaillePageApercu taille = apercu.TaillePage(1);
  EXPECT_NEAR(taille.Largeur, 20000, 5);
  EXPECT_NEAR(taille.Hauteur, 28700, 5);
  EXPECT_EQ(apercu.TaillePage(6).Largeur, 0) << "no sixth page";
  // 5 mm, within the rounding to one of the run's pixels (a screen pixel at most).
  const TMargesApercu marges = apercu.MargesNonImprimables();
  EXPECT_NEAR(marges.Gauche, 500, 27);
  EXPECT_NEAR(marges.Bas, 500, 27);
  const std::vector<uint8_t> image = apercu.ImagePage(2, 100, 141);
  ASSERT_GE(image.size(), 8u);
  EXPECT_EQ(std::string(image.begin() + 1, image.begin() + 4), "PNG");
  EXPECT_TRUE(apercu.ImagePage(6, 100, 141).empty());

  EXPECT_EQ(apercu.Copies(), 1);
  apercu.SetCopies(3);
  EXPECT_EQ(FCible.OptionsImprimante().FNbCopies, 3);
  EXPECT_EQ(FImprimante.Configuration().Copies, 3) << "the printer takes them";
  ASSERT_TRUE(apercu.Lancer(4, 5));
  ASSERT_EQ(FEnvois.size(), 1u);
  EXPECT_EQ(TaillesPages(FEnvois.front().Pdf).size(), 2u);
  EXPECT_EQ(FEnvois.front().Options.Copies, 3);
}

}  // namespace
}  // namespace calvane
