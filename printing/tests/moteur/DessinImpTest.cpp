/*
 * Checks the drawing helpers and unit conversions without a printer. The helpers are static and
 * receive the canvas to draw on; the test canvas records each call as a line of text in a journal
 * that the test shares and compares. Its characters are half the font height wide, so expected
 * cuts and positions can be worked out by hand. Several tests also verify that a helper gives the
 * canvas back with the pen and font it had.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "printing/moteur/ImpressionDessin.h"
#include "printing/moteur/ImpressionMecanisme.h"
#include "printing/tests/RapportEssai.h"

namespace calvane {
namespace {

using essai::TCanvasEssai;
using essai::TypeJournal;

// Extracts the written strings from a journal. An entry reads "Texte 0,0 Bonjo."; searching from
// index 6, just after the first word and its blank, finds the blank that ends the coordinates, so
// blanks inside the text itself are kept.
std::vector<std::string> Textes(const TypeJournal& AJournal) {
  std::vector<std::string> textes;
  for (const std::string& appel : AJournal)
    if (appel.starts_with("Texte ")) textes.push_back(appel.substr(appel.find(' ', 6) + 1));
  return textes;
}

TEST(UnitesEtDessinTest, ConversionsEtDessinsSansImprimante) {
  const TConvertisseurUnitesImp imprimante(TypeGenreHandleConvertisseur::ghcImprimante);
  // At 600 dots per inch a centimetre is 600 / 2.54 = 236.2 pixels, giving 236. In the other
  // direction 600 pixels, one inch, give 254: the result counts tenths of a millimetre.
  EXPECT_EQ(imprimante.CentimetresEnPixelsX(1.0), 236);
  EXPECT_DOUBLE_EQ(imprimante.PixelsEnMillimetresX(600), 254.0);
  // 8 points and 2 more are 10 points at 600 dots per inch.
  EXPECT_EQ(TPoliceImpression("Arial", 8, 5).TailleSouhaiteeEnPixels(2), 83);

  TRapport rapport;
  // Sizes are in tenths of a millimetre. 50 too short in both directions still passes as A4; 2160
  // x 2790 does not, nor does A4 lying on its side.
  const struct {
    TSize Papier;
    bool A4;
  } formats[] = {
      {{2050, 2920}, true}, {{2100, 2970}, true}, {{2160, 2790}, false}, {{2970, 2100}, false}};
  for (const auto& format : formats) {
    rapport.SetTaillePapier(format.Papier);
    EXPECT_EQ(rapport.EstFormatA4(), format.A4) << format.Papier.cx << "x" << format.Papier.cy;
  }

  auto journal = std::make_shared<TypeJournal>();
  TCanvasEssai canvas(journal);
  canvas.Font.Hauteur = -10;
  // Five characters of 5 pixels do not fit in 12; "..." alone is 15, still too wide.
  TDessinImp::EcrireTexte(canvas, {0, 0, 12, 10}, "Bonjour", taLeftJustify, KAlignHaut, true,
                          "...");
  EXPECT_THAT(Textes(*journal), ::testing::ElementsAre("..."));
  journal->clear();
  // Six characters of 5 pixels fit in 30 and the cut mark takes one of them, so five letters
  // remain.
  TDessinImp::EcrireTexte(canvas, {0, 0, 30, 10}, "Bonjour", taLeftJustify, KAlignHaut, true, ".");
  EXPECT_THAT(Textes(*journal), ::testing::ElementsAre("Bonjo."));

  // A rectangle without width has no possible size and gives 0. In the large one the text is only
  // 25 pixels wide, yet the result stays at the current 10: the size is not raised to fill the
  // space.
  EXPECT_EQ(TDessinImp::CalculerTaillePolice(canvas, {10, 10, 10, 40}, "texte"), 0);
  EXPECT_EQ(TDessinImp::CalculerTaillePolice(canvas, {0, 0, 200, 40}, "texte"), 10);
  // The computation must leave the font as it was, since the caller goes on drawing with it.
  EXPECT_EQ(canvas.Font.Hauteur, -10);

  // The height of 25 is the telling one: rounding the half upwards would ask for three lines.
  for (const int32_t hauteur : {24, 25}) {
    journal->clear();
    // One word per line: three lines asked, 2.4 and 2.5 line heights give two.
    const bool propre = TDessinImp::EcrireTexteMultiligne(
        canvas, {0, 0, 30, hauteur}, "un deux trois", taLeftJustify, KAlignHaut, 0, " ", ".");
    // True does not mean that the whole text was written: three lines were needed and two were
    // drawn.
    EXPECT_TRUE(propre);
    EXPECT_EQ(Textes(*journal).size(), 2u) << hauteur;
  }

  EXPECT_EQ(TDessinImp::GetCouleurPalette(13), clBlue);
  // Negative indexes are accepted, and -12 lands on the same colour as 0.
  EXPECT_EQ(TDessinImp::GetCouleurPalette(-1), clWhite);
  EXPECT_EQ(TDessinImp::GetCouleurPalette(-12), clSkyBlue);
  EXPECT_EQ(TDessinImp::GetCouleurPalette(0), clSkyBlue);
  // A dark background calls for white text and a light one for black.
  EXPECT_EQ(TDessinImp::CouleurTexteSurFond(clNavy), clWhite);
  EXPECT_EQ(TDessinImp::CouleurTexteSurFond(clYellow), clBlack);
}

TEST(UnitesEtDessinTest, UneImageGardeSesProportionsDansSonRectangle) {
  const TSize image{50, 50};
  const TRect rect{0, 0, 200, 100};
  // The image is enlarged by the smaller of 200 / 50 and 100 / 50, so it becomes 100 x 100. The
  // alignment then decides where the spare 100 pixels of width go.
  EXPECT_EQ(TDessinImp::GetRectangleLimiteImage(rect, &image, taLeftJustify),
            (TRect{0, 0, 100, 100}));
  EXPECT_EQ(TDessinImp::GetRectangleLimiteImage(rect, &image, taRightJustify),
            (TRect{100, 0, 200, 100}));
  EXPECT_EQ(TDessinImp::GetRectangleLimiteImage(rect, &image, taCenter), (TRect{50, 0, 150, 100}));
  const TSize large{400, 100};
  // Here the width is the limit: a factor of 0.5 gives 200 x 50, centred over the height from 25
  // to 75.
  EXPECT_EQ(TDessinImp::GetRectangleLimiteImage(rect, &large, taCenter), (TRect{0, 25, 200, 75}));
  // Without an image size the whole rectangle is returned.
  EXPECT_EQ(TDessinImp::GetRectangleLimiteImage(rect, nullptr, taCenter), rect);
  // The square's side is the rate times the shorter side, 0.5 x 100 = 50, placed around the centre
  // at 100,50.
  EXPECT_EQ(TDessinImp::ReductionCarre(rect, 0.5), (TRect{75, 25, 125, 75}));
}

TEST(UnitesEtDessinTest, LesHachuresDeCellesVoisinesSeRaccordent) {
  auto journal = std::make_shared<TypeJournal>();
  TCanvasEssai canvas(journal);
  canvas.Pen = {clRed, TypeStylePen::psDot, 2};
  // A diagonal every fifth position.
  TDessinImp::TracerHachureRect(canvas, {0, 0, 10, 10}, 4, clBlue, 1, 0);
  // On a diagonal x + y is constant, here 0, 5, 10 and 15. The ends are clipped to the last pixel,
  // 9, which is why the third runs from 9,1 to 1,9 and not from 10,0.
  EXPECT_THAT(*journal, ::testing::ElementsAre("Trait 0,0 0,0", "Trait 5,0 0,5", "Trait 9,1 1,9",
                                               "Trait 9,6 6,9"));
  EXPECT_EQ(canvas.Pen, (TPen{clRed, TypeStylePen::psDot, 2}));
  journal->clear();
  // Stripes of two starting 3 in, with a spacing of 4: one column overflows to the edge.
  TDessinImp::TracerHachureRect(canvas, {0, 0, 6, 2}, 4, clBlue, 2, 3);
  EXPECT_THAT(*journal, ::testing::ElementsAre("Trait 0,0 0,0", "Trait 4,0 3,1", "Trait 5,0 4,1"));
}

TEST(UnitesEtDessinTest, LeDecoupageCoupeUnMotTropLargeEtLeDit) {
  auto journal = std::make_shared<TypeJournal>();
  TCanvasEssai canvas(journal);
  canvas.Font.Hauteur = -10;
  std::vector<std::string> lignes;
  // Eight characters of 5 pixels fit in 40. "un deux" takes seven, and the blanks at both ends of
  // the text are dropped.
  EXPECT_TRUE(TDessinImp::DecomposerTexte(canvas, "  un deux trois  ", lignes, " ", 40));
  EXPECT_THAT(lignes, ::testing::ElementsAre("un deux", "trois"));
  lignes.clear();
  // A single word of 19 letters is cut into 8, 8 and 3. False tells the caller that a word was
  // split.
  EXPECT_FALSE(TDessinImp::DecomposerTexte(canvas, "anticonstitutionnel", lignes, " ", 40));
  EXPECT_THAT(lignes, ::testing::ElementsAre("anticons", "titution", "nel"));
}

TEST(UnitesEtDessinTest, LesTraceesDeDebogageRendentStyloEtPolice) {
  auto journal = std::make_shared<TypeJournal>();
  TCanvasEssai canvas(journal);
  canvas.Pen = {clRed, TypeStylePen::psSolid, 3};
  canvas.Font.Hauteur = -12;
  TTraceDebug::TraceZone(canvas, {0, 0, 2000, 800}, clFuchsia, "zone");
  EXPECT_EQ(canvas.Pen, (TPen{clRed, TypeStylePen::psSolid, 3}));
  EXPECT_EQ(canvas.Font.Hauteur, -12);
  // The frame comes first, then the text. The text entry is matched loosely, so its position is
  // left open.
  EXPECT_THAT(*journal, ::testing::ElementsAre("Cadre 0,0,2000,800", ::testing::HasSubstr("zone")));
}

// Every aid, with or without its text, leaves the pen and font it found; an empty text is
// not written.
TEST(UnitesEtDessinTest, ChaqueTraceDeDebogageRendStyloEtPoliceEtTaitUnTexteVide) {
  // Names the helper that the table below calls for each case; FAppels is the number of journal
  // entries it should leave.
  enum class TypeAide : uint8_t { Cadre, Zone, Texte, TraitDessous, TraitDessus };
  struct TypeCas {
    TypeAide FAide;
    const char* FTexte;
    size_t FAppels;
  };
  // Turns a table row into the matching call. The frame has no text parameter, so its row's text
  // is ignored, and the two line cases share one helper whose last argument picks the side.
  const auto tracer = [](TCanvas& ACanvas, const TypeCas& ACas) {
    const TRect rect{0, 0, 200, 80};
    switch (ACas.FAide) {
      case TypeAide::Cadre:
        return TTraceDebug::EncadrerZoneDebug(ACanvas, rect, clRed);
      case TypeAide::Zone:
        return TTraceDebug::TraceZone(ACanvas, rect, clRed, ACas.FTexte);
      case TypeAide::Texte:
        return TTraceDebug::TraceTexte(ACanvas, rect, clRed, ACas.FTexte);
      case TypeAide::TraitDessous:
      case TypeAide::TraitDessus:
        return TTraceDebug::TraceTrait(ACanvas, 0, 100, 200, 100, clRed, ACas.FTexte,
                                       ACas.FAide == TypeAide::TraitDessous);
    }
  };
  // A shape counts for one entry and a non-empty text for another: the zone gives 2 with "z" and 1
  // without, while a text alone gives 1 or 0.
  const std::vector<TypeCas> cas = {
      {TypeAide::Cadre, "", 1},        {TypeAide::Zone, "", 1},
      {TypeAide::Zone, "z", 2},        {TypeAide::Texte, "t", 1},
      {TypeAide::Texte, "", 0},        {TypeAide::TraitDessous, "t", 2},
      {TypeAide::TraitDessus, "t", 2}, {TypeAide::TraitDessus, "", 1},
  };
  for (const TypeCas& unCas : cas) {
    auto journal = std::make_shared<TypeJournal>();
    TCanvasEssai canvas(journal);
    // These settings differ from the red the helpers are asked to draw with, so a pen or font
    // colour left behind shows up in the comparison.
    canvas.Pen = {clBlue, TypeStylePen::psDot, 2};
    canvas.Font.Hauteur = -12;
    canvas.Font.Couleur = clGreen;
    tracer(canvas, unCas);
    EXPECT_EQ(canvas.Pen, (TPen{clBlue, TypeStylePen::psDot, 2}))
        << static_cast<int>(unCas.FAide) << unCas.FTexte;
    EXPECT_EQ(canvas.Font.Hauteur, -12) << static_cast<int>(unCas.FAide) << unCas.FTexte;
    EXPECT_EQ(canvas.Font.Couleur, clGreen) << static_cast<int>(unCas.FAide) << unCas.FTexte;
    EXPECT_EQ(journal->size(), unCas.FAppels)
        << static_cast<int>(unCas.FAide) << unCas.FTexte << ::testing::PrintToString(*journal);
  }
}

}  // namespace
}  // namespace calvane
