/*
 * Covers the list that holds one report target per kind, the image target that turns pages into
 * PNG, and the text and picture drawing beneath it. The list tests add targets, then write and
 * read their options through property sets. The image tests need the fonts and the no-printer mode
 * set up once for their suite. Several draw the same thing in two ways and compare the PNG bytes,
 * so one differing pixel is enough to fail. In those drawings the canvas is destroyed before EnPng
 * is called on its page.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "foundation/texte/Ressources.h"
#include "platform/dessin/MisesEnPageTextes.h"
#include "platform/dessin/PageEnregistree.h"
#include "printing/moteur/ImpressionExceptions.h"
#include "printing/rapports/ImpressionCibleRapportGenerationPDF.h"
#include "printing/rapports/ImpressionCibleRapportImage.h"
#include "printing/rapports/RessourcesImpression.h"
#include "printing/tests/RapportEssai.h"
#include "shared/proprietes/SauvegardeurProprietes.h"

namespace calvane {

namespace {

// Counts its own destruction through a reference, which lets a test see when the list lets go of a
// target. The counter has to outlive the target, so it is declared before the list.
class TCibleComptee : public essai::TCibleEssai {
 public:
  TCibleComptee(TRapport& ARapport, int32_t& ALiberees)
      : TCibleEssai(ARapport), FLiberees(ALiberees) {}
  ~TCibleComptee() override { ++FLiberees; }

 private:
  int32_t& FLiberees;
};

TEST(ListeCibleRapportTest, UneCibleParGenreEtAucunePourLeGenreAucune) {
  TRapport rapport;
  int32_t liberees = 0;
  TListeCibleRapport liste;
  liste.AjouterCible(std::make_unique<TCibleComptee>(rapport, liberees),
                     TypeCibleRapport::impCibleAucune);
  EXPECT_EQ(liste.GetCibleRapport(TypeCibleRapport::impCibleAucune), nullptr);
  auto premiere = std::make_unique<TCibleComptee>(rapport, liberees);
  liste.AjouterCible(std::move(premiere), TypeCibleRapport::impCiblePDF);
  auto seconde = std::make_unique<TCibleComptee>(rapport, liberees);
  // Taken before the move, after which the unique_ptr is null and could no longer tell which
  // target to expect.
  TCibleRapport* attendue = seconde.get();
  liste.AjouterCible(std::move(seconde), TypeCibleRapport::impCiblePDF);
  // The count covers all the targets handed to the list so far, so just one of them has been
  // destroyed by now.
  EXPECT_EQ(liberees, 1);
  EXPECT_EQ(liste.GetCibleRapport(TypeCibleRapport::impCiblePDF), attendue);
}

TEST(ListeCibleRapportTest, UnEnsembleAbsentLaisseLesOptionsDeSaCibleEtMailevaNeSEcritPas) {
  TRapport rapport;
  TListeCibleRapport liste;
  for (const TypeCibleRapport genre :
       {TypeCibleRapport::impCiblePDF, TypeCibleRapport::impCiblePublication,
        TypeCibleRapport::impCibleMaileva})
    liste.AjouterCible(std::make_unique<essai::TCibleEssai>(rapport), genre);
  TProprietes ecrites;
  for (const TypeCibleRapport genre :
       {TypeCibleRapport::impCiblePublication, TypeCibleRapport::impCibleMaileva})
    liste.GetCibleRapport(genre)->Options().FUnDocumentParRessource = true;
  // Each target's options go into a set named after its kind. The last kind is left out although
  // its option was changed just above.
  liste.EcrireOptions(ecrites);
  EXPECT_TRUE(ecrites.ProprieteExiste("OptionsCiblePDF"));
  EXPECT_TRUE(ecrites.ProprieteExiste("OptionsCiblePublication"));
  EXPECT_FALSE(ecrites.ProprieteExiste("OptionsCibleMaileva"));

  // This set holds the PDF options alone. The other two flags are put back to false before the
  // read, so a true found afterwards could only come from reading.
  TProprietes lues;
  auto pdf = std::make_unique<TProprietes>();
  pdf->Ajouter("UnDocumentParRessource", true);
  // The inner set is moved into the value, so pdf is null from here on.
  lues.Ajouter("OptionsCiblePDF", TypeValeurProp(std::move(pdf)));
  for (const TypeCibleRapport genre :
       {TypeCibleRapport::impCiblePublication, TypeCibleRapport::impCibleMaileva})
    liste.GetCibleRapport(genre)->Options().FUnDocumentParRessource = false;
  liste.LireOptions(lues);
  EXPECT_TRUE(
      liste.GetCibleRapport(TypeCibleRapport::impCiblePDF)->Options().FUnDocumentParRessource);
  // No set for this kind was given, so its target keeps the false it had; the read neither fails
  // nor changes it.
  EXPECT_FALSE(liste.GetCibleRapport(TypeCibleRapport::impCiblePublication)
                   ->Options()
                   .FUnDocumentParRessource);
  // Maileva's options are never read, even from a set of its name.
  auto maileva = std::make_unique<TProprietes>();
  maileva->Ajouter("UnDocumentParRessource", true);
  lues.Ajouter("OptionsCibleMaileva", TypeValeurProp(std::move(maileva)));
  liste.LireOptions(lues);
  EXPECT_FALSE(
      liste.GetCibleRapport(TypeCibleRapport::impCibleMaileva)->Options().FUnDocumentParRessource);
}

// Prepares the texts, the fonts and the no-printer mode once for the suite. The tests share no
// other state: each builds its own report, target or page.
class CibleImageTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    EnregistrerRessourcesImpression(TRessources::ModulePrincipal());
    // Text is measured and drawn with these fonts, so they must be loaded before a test creates a
    // canvas.
    ChargerPolicesImpression();
    SetImpressionSansImprimante(true);
  }
};

TEST_F(CibleImageTest, UnePageA4SansImprimante) {
  TRapport rapport;
  TCibleRapportImage cible(rapport);
  rapport.SetCibleRapport(&cible, TypeCibleRapport::impCiblePublication);
  cible.OptionsImage().FRenduImage.FFormatDocument = TypeFormatDocument::impA4;
  rapport.Options().FOrientation = TPrinterOrientation::poPortrait;
  EXPECT_FALSE(cible.GetPrinterDisponible());
  // A4 is 210 by 297 mm. At 96 pixels per inch that is 793.7 by 1122.5, rounded to 794 by 1123.
  EXPECT_EQ(cible.OptionsImage().FRenduImage.TailleDocumentPixel(), (TSize{794, 1123}));
  TSize taille;
  cible.GetTailleZoneImprimable(taille);
  // The same pixels brought from 96 to 600 per inch, a factor of 6.25: 794 gives 4962.5 and 1123
  // gives 7018.75, rounded to 4963 and 7019.
  EXPECT_EQ(taille, (TSize{4963, 7019}));
  rapport.Options().FOrientation = TPrinterOrientation::poLandscape;
  cible.GetTailleZoneImprimable(taille);
  // Landscape swaps the two sides of a standard format; the values themselves do not change.
  EXPECT_EQ(taille, (TSize{7019, 4963}));
  // A custom size is never turned.
  cible.OptionsImage().FRenduImage.FFormatDocument = TypeFormatDocument::impPersonnalise;
  cible.OptionsImage().FRenduImage.FTailleDocumentPersonnalise = {480, 960};
  cible.GetTailleZoneImprimable(taille);
  // 480 and 960 times 6.25. The report is still in landscape here, yet the width stays the smaller
  // side.
  EXPECT_EQ(taille, (TSize{3000, 6000}));
  // An image target has nothing to launch and answers false; its pages are fetched one at a time,
  // as the next test does.
  EXPECT_FALSE(cible.Lancer());
}

TEST_F(CibleImageTest, UnePageA4DonneUneImageDe794Sur1123) {
  TRapport rapport;
  TCibleRapportImage cible(rapport);
  rapport.SetCibleRapport(&cible, TypeCibleRapport::impCiblePublication);
  cible.OptionsImage().FRenduImage.FFormatDocument = TypeFormatDocument::impA4;
  rapport.Options().FOrientation = TPrinterOrientation::poPortrait;
  new essai::TImprimableEssai(rapport, {{"", {{"Bonjour"}}}});
  rapport.GenererPages();
  ASSERT_EQ(rapport.NumeroDernierePage(), 1);
  EXPECT_TRUE(rapport.EstFormatA4());
  std::vector<uint8_t> png;
  ASSERT_TRUE(rapport.AffecterPageDansStreamImage(1, png, false));
  // The size fields end at byte 23, so this guard has to stop the test before the reads below
  // could pass the end of the buffer.
  ASSERT_GT(png.size(), 24u);
  EXPECT_EQ(std::string(png.begin() + 1, png.begin() + 4), "PNG");
  // Puts together a four-byte number with its highest byte first, the order PNG uses. The image
  // header follows the 8-byte signature and the 8 bytes of chunk length and type, which puts the
  // width at 16 and the height at 20.
  const auto mot = [&png](size_t APosition) {
    return (png[APosition] << 24) | (png[APosition + 1] << 16) | (png[APosition + 2] << 8) |
           png[APosition + 3];
  };
  EXPECT_EQ(mot(16), 794);
  EXPECT_EQ(mot(20), 1123);
  // The report has one page, so page 2 is refused with false, not with an exception.
  EXPECT_FALSE(rapport.AffecterPageDansStreamImage(2, png, false));
}

TEST_F(CibleImageTest, LaCibleDeGenerationPDFNeSeLancePas) {
  TRapport rapport;
  TCibleRapportGenerationPDF cible(rapport);
  // Unlike the image target, which returns false, this one throws. FAIL marks the case where
  // Lancer returns normally, and the message is checked because it names the class that refused.
  try {
    cible.Lancer();
    FAIL() << "aucune exception";
  } catch (const EExceptionImpression& erreur) {
    EXPECT_EQ(erreur.Message(), "TCibleRapportGenerationPDF ne gère pas Lancer");
  }
}

TEST_F(CibleImageTest, LesPolicesDesRapportsSontCellesDuProjet) {
  TPageEnregistree page({1000, 200}, {1000, 200});
  auto canvas = page.CreerCanvas();
  canvas->Font.Hauteur = -100;
  const struct {
    const char* Demandee;
    const char* Equivalente;
  } polices[] = {{"Arial", "Liberation Sans"},
                 {"Times New Roman", "Liberation Serif"},
                 {"Courier New", "Liberation Mono"},
                 {"Calibri", "Carlito"}};
  for (const auto& police : polices) {
    canvas->Font.Nom = police.Demandee;
    // Measured before the name is changed on the same canvas. Equal extents for the same string
    // and height mean that a layout made for the requested font still fits with its replacement.
    const TSize demandee = canvas->TextExtent("Bulletin trimestriel");
    canvas->Font.Nom = police.Equivalente;
    EXPECT_EQ(canvas->TextExtent("Bulletin trimestriel"), demandee) << police.Demandee;
  }
  // The metric-compatible fonts differ from one another.
  canvas->Font.Nom = "Arial";
  // The loop alone would also pass if all the names led to one fallback font. Two families that
  // measure differently rule that out.
  const int32_t arial = canvas->TextWidth("Bulletin trimestriel");
  canvas->Font.Nom = "Courier New";
  EXPECT_NE(canvas->TextWidth("Bulletin trimestriel"), arial);
}

// Texts that share a family, a size or a string with one another, so that a layout kept under
// too short a key would be drawn for the wrong one.
struct TypeTexteEssai {
  const char* Police;
  int32_t Hauteur;
  TFontStyles Style;
  const char* Texte;
};
// The order matters: the sharing test picks entries 1, 5, 6 and 7 by index. Entries 1 to 7 each
// differ from entry 0 in one respect (style, height, family or text), so leaving any of these out
// of the key would mix two of them up.
constexpr TypeTexteEssai KTextesEssai[] = {{"Arial", -60, 0, "Moyenne 14.50"},
                                           {"Arial", -60, fsBold, "Moyenne 14.50"},
                                           {"Arial", -60, fsItalic, "Moyenne 14.50"},
                                           {"Arial", -60, fsUnderline, "Moyenne 14.50"},
                                           {"Arial", -60, fsStrikeOut, "Moyenne 14.50"},
                                           {"Arial", -80, 0, "Moyenne 14.50"},
                                           {"Times New Roman", -60, 0, "Moyenne 14.50"},
                                           {"Arial", -60, 0, "Moyenne 14.5"},
                                           {"Arial", -60, 0, "(8.50)"}};

// What one drawing leaves to compare: the image, and the measured sizes in the order the texts
// were drawn. Sizes from a reversed drawing therefore do not line up with those from a forward
// one.
struct TypeDessinTextes {
  std::vector<uint8_t> Png;
  std::vector<TSize> Tailles;
};

// Draws the whole table on a fresh page, one text under the other. With a null ATextes the page
// shares its layouts with no other; otherwise it uses the given store and adds to it.
TypeDessinTextes DessinerTextes(std::shared_ptr<TMisesEnPageTextes> ATextes, bool AInverse) {
  TPageEnregistree page({900, 900}, {900, 900});
  TypeDessinTextes dessin;
  {
    auto canvas = page.CreerCanvas(std::move(ATextes));
    int32_t y = 0;
    const auto ecrire = [&](const TypeTexteEssai& ATexte) {
      canvas->Font.Nom = ATexte.Police;
      canvas->Font.Hauteur = ATexte.Hauteur;
      canvas->Font.Style = ATexte.Style;
      dessin.Tailles.push_back(canvas->TextExtent(ATexte.Texte));
      canvas->TextOut(10, y, ATexte.Texte);
      // Nine steps of 95 make 855, so the last text still starts well within the 900 of the page
      // and none overlaps the one before.
      y += 95;
    };
    if (AInverse)
      for (auto texte = std::rbegin(KTextesEssai); texte != std::rend(KTextesEssai); ++texte)
        ecrire(*texte);
    else
      for (const TypeTexteEssai& texte : KTextesEssai) ecrire(texte);
  }
  dessin.Png = page.EnPng(900, 900);
  return dessin;
}

TEST_F(CibleImageTest, LesPagesDUnTiragePartagentLeursTextesEtLesDessinentCommeSeules) {
  // The reference: a page drawn with no shared store, so no earlier layout can have influenced it.
  const TypeDessinTextes seule = DessinerTextes(nullptr, false);
  // Bold, a larger size, another family and a shorter text measure apart from the first
  // (underlined and struck texts differ in their pixels only).
  for (size_t autre : {1u, 5u, 6u, 7u}) EXPECT_NE(seule.Tailles[autre], seule.Tailles[0]) << autre;
  auto textes = std::make_shared<TMisesEnPageTextes>();
  // A first page lays the texts out in the other order, the second reuses them.
  DessinerTextes(textes, true);
  // One layout for each table entry: nothing was merged, not even the underlined and struck texts
  // that measure like the plain one. The same count after the second page shows that it found all
  // its layouts in the store.
  EXPECT_EQ(textes->Nombre(), std::size(KTextesEssai));
  const TypeDessinTextes partagee = DessinerTextes(textes, false);
  EXPECT_EQ(textes->Nombre(), std::size(KTextesEssai));
  EXPECT_EQ(partagee.Tailles, seule.Tailles);
  // Compared inside EXPECT_TRUE so that a failure does not print two whole images as lists of
  // bytes.
  EXPECT_TRUE(partagee.Png == seule.Png);
}

TEST_F(CibleImageTest, UnTirageDeTropDeTextesDifferentsLesRefaitSansSeTromper) {
  TMisesEnPageTextes textes;
  TPolice police;
  police.Hauteur = -40;
  const TSize premier = textes.Taille(police, "0");
  // With "0" already in, this asks for one text more than the store may hold, so it has to drop
  // something on the way.
  for (size_t i = 1; i <= TMisesEnPageTextes::KMaxMisesEnPage; ++i)
    textes.Taille(police, std::to_string(i));
  EXPECT_LE(textes.Nombre(), TMisesEnPageTextes::KMaxMisesEnPage);
  // Whether "0" was kept or has to be laid out again, its size must be the same. "00" is never
  // produced by the loop, so it checks that a new text does not receive the layout of another.
  EXPECT_EQ(textes.Taille(police, "0"), premier);
  EXPECT_NE(textes.Taille(police, "00"), premier);
}

TEST_F(CibleImageTest, UneImagePngSeDessineSurSonFondEtEnGrisSiDemande) {
  // A red square as PNG.
  TPageEnregistree rouge({8, 8}, {34, 34});
  {
    auto canvas = rouge.CreerCanvas();
    TDessinImp::PeindreRect(*canvas, {0, 0, 8, 8}, clRed);
  }
  const std::vector<uint8_t> png = rouge.EnPng(8, 8);
  const auto dessiner = [&png](bool AGris) {
    TPageEnregistree page({8, 8}, {34, 34});
    {
      auto canvas = page.CreerCanvas();
      // A blue brush is left on the canvas on purpose: if the drawing filled with the current
      // brush, blue would show in the result.
      canvas->Brush.Couleur = clBlue;
      TDessinImp::DessinerImageSurCanvas(*canvas, {0, 0, 8, 8}, &png, AGris, clDefault);
    }
    return page.EnPng(8, 8);
  };
  const auto uni = [](TColor ACouleur) {
    TPageEnregistree page({8, 8}, {34, 34});
    {
      auto canvas = page.CreerCanvas();
      TDessinImp::PeindreRect(*canvas, {0, 0, 8, 8}, ACouleur);
    }
    return page.EnPng(8, 8);
  };
  // An opaque picture drawn at its own size must give back the very bytes it was read from.
  EXPECT_EQ(dessiner(false), png);
  // 0.3 x 255 = 76.5: 76, halves to even.
  EXPECT_EQ(dessiner(true), uni(0x4C4C4C));
  // Nothing without a picture, nor for bytes that are no picture.
  const std::vector<uint8_t> rien = {0x89, 'P', 'N', 'G', 0, 0, 0, 0};
  TPageEnregistree page({8, 8}, {34, 34});
  {
    auto canvas = page.CreerCanvas();
    TDessinImp::DessinerImageSurCanvas(*canvas, {0, 0, 8, 8}, nullptr, false, clRed);
    // These bytes start like a PNG and then break off, so a check of the first four alone would
    // accept them.
    TDessinImp::DessinerImageSurCanvas(*canvas, {0, 0, 8, 8}, &rien, false, clRed);
  }
  // The background colour is not painted either: with no usable picture the red is ignored and the
  // page stays white.
  EXPECT_EQ(page.EnPng(8, 8), uni(clWhite));
}

// A table's cells: each one's content, then its frame, then the next cell's background. The
// background fills the next cell only, never the framed one again (its title stays visible).
TEST_F(CibleImageTest, LeFondDUneCelluleNeRecouvrePasLaCelluleEncadreeAvant) {
  // Draws a red content inside a framed cell, then, if asked, the background of the cell to its
  // right. The two cells meet at x = 8, where an overlap would show.
  const auto dessiner = [](bool AFondSuivant) {
    TPageEnregistree page({16, 8}, {68, 34});
    {
      auto canvas = page.CreerCanvas();
      TDessinImp::PeindreRect(*canvas, {2, 2, 6, 6}, clRed);
      // With a clear brush, Rectangle draws the outline alone. A solid one would also fill the
      // inside and cover the red just painted.
      canvas->Brush.Style = TypeStyleBrush::bsClear;
      canvas->Rectangle({0, 0, 8, 8});
      if (AFondSuivant) TDessinImp::PeindreRect(*canvas, {8, 0, 16, 8}, clWhite);
    }
    return page.EnPng(16, 8);
  };
  // White on an untouched white page changes nothing, so the images are equal as long as the fill
  // stays right of the frame. Starting it too far left would erase the frame's right side and make
  // them differ.
  EXPECT_EQ(dessiner(true), dessiner(false));
}

}  // namespace
}  // namespace calvane
