/*
 * Prints a school's header on a canvas that records its drawing calls as text in a journal, then
 * checks the recorded calls. The printing tests write a header row into a test base, pass its
 * number to one of the two static print methods and read the journal back through Appels, which
 * filters it by prefix. Positions are compared in pixels, so the expected rectangles follow from
 * the start corner plus the logo's size. A fixture is built anew for each test, so the journal
 * starts empty and the rows of one test do not reach the next.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/texte/Ressources.h"
#include "platform/images/ImageBitmap.h"
#include "printing/moteur/ImpressionDessin.h"
#include "printing/rapports/RessourcesImpression.h"
#include "printing/tests/RapportEssai.h"
#include "schooldata/etablissements/TableMrv_Entete.h"
#include "web/impression/EnteteEtablissement.h"
#include "web/tests/WebEssai.h"

namespace calvane {

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

// A small picture of one colour, encoded as JPEG. The pixel vector must match the dimensions: 4 x
// 4 needs its 16 values.
std::vector<uint8_t> OctetsJpeg() {
  const auto bitmap = TImageBitmap::DePixelsARGB(4, 4, std::vector<uint32_t>(16, 0xFF336699u),
                                                 TypeFormatImage::Jpeg);
  return bitmap->Enregistrer();
}

// The server's resolution: 7.5 cm are 1772 pixels, 2.5 cm 591.
class EnteteEtablissementTest : public ::testing::Test {
 protected:
  // The resource registry outlives a test, so the resources are registered once for the suite, and
  // only when the default logo is not there yet. SansOctetsDeLogoLeLogoParDefaut needs them.
  static void SetUpTestSuite() {
    if (!TRessources::DonneesBrutes(TRessources::ModulePrincipal(), "LogoParDefaut"))
      EnregistrerRessourcesImpression(TRessources::ModulePrincipal());
  }

  EnteteEtablissementTest() : FCanvas(std::make_shared<essai::TypeJournal>()) {
    CreerLignesSpecialesWebEssai(*FBase);
  }

  // Makes a header that draws nothing: logo, text and frame off, every line of text cleared.
  // ARemplir runs last, so what a test turns on is the sole source of what is drawn. The counter
  // keeps the labels of two headers made in one test distinct. Returns the number of the new row.
  uint32_t Entete(const std::function<void(TypeEnteteCP&)>& ARemplir) {
    auto& entetes = TableDeBase<TXiEntete>(*FBase);
    TypeEnteteCP entete = entetes.NouvelArticle();
    entete.Libelle = "Essai " + std::to_string(++FCompteur);
    entete.AfficherLeLogo = false;
    entete.AfficherLeTexte = false;
    entete.AffichageCadre = false;
    for (auto& texte : entete.Texte) texte.clear();
    ARemplir(entete);
    return entetes.Creer(entete);
  }

  // Keeps the entries in drawing order, which the line tests rely on to tell the first text from
  // the second.
  std::vector<std::string> Appels(std::string_view AGenre) const {
    std::vector<std::string> appels;
    for (const std::string& appel : FCanvas.Journal())
      if (appel.starts_with(AGenre)) appels.push_back(appel);
    return appels;
  }

  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  essai::TCanvasEssai FCanvas;
  int FCompteur = 0;
};

// The index is the stored code: bit 0 gives italic, bit 1 bold and bit 2 underline. Code 5 (binary
// 101) is thus italic and underlined.
TEST_F(EnteteEtablissementTest, LeStyleEchangeSesDeuxBitsBas) {
  const TFontStyles attendus[] = {0,
                                  fsItalic,
                                  fsBold,
                                  fsBold | fsItalic,
                                  fsUnderline,
                                  fsItalic | fsUnderline,
                                  fsBold | fsUnderline,
                                  fsBold | fsItalic | fsUnderline};
  for (uint16_t code = 0; code < 8; ++code)
    EXPECT_EQ(TEnteteEtablissement::StylePolice(code), attendus[code]) << code;
}

TEST_F(EnteteEtablissementTest, UnLogoPleineTailleRemplitLeCadre) {
  const uint32_t entete = Entete([](TypeEnteteCP& AEntete) {
    AEntete.AfficherLeLogo = true;
    // 252 by 84 is the full size, 7.5 by 2.5 cm. From the corner (100, 200) the picture reaches
    // 100 + 1772 = 1872 and 200 + 591 = 791; the right and bottom of the rectangle passed in, 150
    // and 250, do not limit it.
    AEntete.TailleR = 252;
    AEntete.TailleB = 84;
    AEntete.AffichageCadre = true;
    AEntete.Logo = OctetsJpeg();
  });
  TEnteteEtablissement::ImprimerLogoEtablissement(*FBase, FCanvas, {100, 200, 150, 250}, entete);
  EXPECT_THAT(Appels("Jpeg"), ElementsAre("Jpeg 100,200,1872,791"));
  EXPECT_THAT(Appels("Trait"), Not(IsEmpty()));
}

TEST_F(EnteteEtablissementTest, SansOctetsDeLogoLeLogoParDefaut) {
  const uint32_t entete = Entete([](TypeEnteteCP& AEntete) {
    AEntete.AfficherLeLogo = true;
    // Half the full size in both directions: 1772 / 2 = 886, and 591 / 2 is cut down to 295.
    AEntete.TailleR = 126;
    AEntete.TailleB = 42;
  });
  TEnteteEtablissement::ImprimerLogoEtablissement(*FBase, FCanvas, {0, 0, 0, 0}, entete);
  EXPECT_THAT(Appels("Jpeg"), ElementsAre("Jpeg 0,0,886,295"));
}

TEST_F(EnteteEtablissementTest, UnLogoQuiNeSeDecodePasNeDessineRien) {
  const uint32_t entete = Entete([](TypeEnteteCP& AEntete) {
    AEntete.AfficherLeLogo = true;
    AEntete.TailleR = 84;
    AEntete.TailleB = 84;
    // The bytes begin as a JPEG does (FF D8) but hold no picture. A logo that is present and
    // cannot be decoded is not replaced by the default one, unlike an absent logo.
    AEntete.Logo = {0xFF, 0xD8, 0x00, 0x01};
  });
  TEnteteEtablissement::ImprimerLogoEtablissement(*FBase, FCanvas, {0, 0, 0, 0}, entete);
  EXPECT_THAT(Appels("Jpeg"), IsEmpty());
}

TEST_F(EnteteEtablissementTest, UneLigneTropHauteEstSauteeEtLaSuivanteDessineeAuMemeNiveau) {
  const uint32_t entete = Entete([](TypeEnteteCP& AEntete) {
    AEntete.AfficherLeTexte = true;
    AEntete.Police[0] = "Arial";
    AEntete.Police[1] = "Arial";
    AEntete.Texte[0] = "Trop haute";
    // At 600 pixels an inch, 200 points are about 1667 pixels, more than the 591 of the header's
    // height, so the line cannot fit.
    AEntete.Height[0] = 200;
    AEntete.Texte[1] = "Collège Jean Moulin";
    AEntete.Height[1] = 10;
    AEntete.Texte[2] = "";
    AEntete.Height[2] = 10;
    AEntete.Texte[3] = "Rue des écoles";
    AEntete.Height[3] = 10;
  });
  TEnteteEtablissement::ImprimerLogoEtablissement(*FBase, FCanvas, {0, 1000, 0, 0}, entete);
  const std::vector<std::string> textes = Appels("Texte");
  ASSERT_EQ(textes.size(), 2u);
  EXPECT_THAT(textes[0], HasSubstr("Collège Jean Moulin"));
  EXPECT_THAT(textes[1], HasSubstr("Rue des écoles"));
  const auto ordonnee = [](const std::string& AAppel) {
    // In an entry such as "Texte 7,1007" the ordinate follows the first comma, and stoi stops at
    // the first character that is no digit.
    return std::stoi(AAppel.substr(AAppel.find(',') + 1));
  };
  // 10 points are 83 pixels; the margins 0.03 cm are 7.
  EXPECT_LT(ordonnee(textes[0]), 1000 + 83 + 14);
  // The gap is one line's height. Had the empty third line taken room, the gap would be at least 2
  // x 83 = 166 and break the upper bound.
  EXPECT_GE(ordonnee(textes[1]) - ordonnee(textes[0]), 83);
  EXPECT_LT(ordonnee(textes[1]) - ordonnee(textes[0]), 83 + 15);
}

TEST_F(EnteteEtablissementTest, UnEnteteInconnuPrendLEnteteParDefautEtSansLuiRien) {
  auto& entetes = TableDeBase<TXiEntete>(*FBase);
  TypeEnteteCP principal = entetes.Donnees(entetes.EnteteParDefaut());
  principal.AfficherLeLogo = false;
  principal.AfficherLeTexte = true;
  principal.Texte[0] = "Lycée principal";
  principal.Height[0] = 10;
  entetes.Modifier(entetes.EnteteParDefaut(), principal);
  TEnteteEtablissement::ImprimerLogoEtablissement(*FBase, FCanvas, {0, 0, 0, 0}, 999);
  EXPECT_THAT(Appels("Texte"), ElementsAre(HasSubstr("Lycée principal")));
  // This base gets no CreerLignesSpecialesWebEssai call, so there is no default header to fall
  // back on.
  auto base = CreerBaseXi<TBaseXiMrv>();
  essai::TCanvasEssai vide(std::make_shared<essai::TypeJournal>());
  TEnteteEtablissement::ImprimerLogoEtablissement(*base, vide, {0, 0, 0, 0}, 1);
  EXPECT_THAT(vide.Journal(), IsEmpty());
}

TEST_F(EnteteEtablissementTest, LeTexteSeulEstAligneAGaucheSansEnteteParDefaut) {
  const uint32_t entete = Entete([](TypeEnteteCP& AEntete) {
    AEntete.AfficherLeTexte = true;
    AEntete.AlignementTexte = at_Droit;
    AEntete.Texte[0] = "Ligne";
    AEntete.Height[0] = 10;
  });
  // Zero margins make the expected abscissa exactly the left of the zone, 300, although the header
  // asks for right alignment.
  const TMarges marges(0, 0, 0, 0);
  TEnteteEtablissement::ImprimerTexteEtablissement(*FBase, FCanvas, {300, 400, 3000, 1400}, entete,
                                                   marges);
  EXPECT_THAT(Appels("Texte"), ElementsAre(StartsWith("Texte 300,")));
  essai::TCanvasEssai autre(std::make_shared<essai::TypeJournal>());
  TEnteteEtablissement::ImprimerTexteEtablissement(*FBase, autre, {300, 400, 3000, 1400}, 999,
                                                   marges);
  EXPECT_THAT(autre.Journal(), IsEmpty());
}

TEST_F(EnteteEtablissementTest, LaHauteurReserveeEstDeDeuxCentimetresEtDemi) {
  EXPECT_EQ(TEnteteEtablissement::GetHauteurLogoEtablissement(),
            ConvertisseurUnites().CentimetresEnPixelsY(2.5));
}

}  // namespace
}  // namespace calvane
