/*
 * Checks the colour arithmetic, the piecewise curves and 2D lines, the recolouring of a bitmap and
 * the conversions between colours or font styles and text. A first table runs small computations
 * that each give a text, which lets numbers, colours and error messages share one comparison. The
 * tests after it take the same operations further, with exact values and edge cases. Throughout, a
 * TColor holds blue, green and red from its high byte to its low one, the reverse of the HTML
 * order.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "ui/controls/ConversionGraphique.h"
#include "ui/skin/BitmapChangeColor.h"
#include "ui/skin/UtilitairesCouleur.h"

namespace calvane {
namespace {

// Each case computes a text from a colour operation; the table reads as the operations' contract.
struct CasCouleur {
  // Becomes the end of the test's name, so it has to be unique and hold only letters, digits and
  // underscores, as GoogleTest requires.
  const char* Nom;
  // Runs inside the test and not while the table is built, so a failure is reported under its own
  // case.
  std::function<std::string()> Calculer;
  std::string Attendu;
};

// The casts drop the fraction rather than round it: 99.9 would read as 99.
std::string Triple(double AA, double AB, double AC) {
  return std::to_string(static_cast<int>(AA)) + "," + std::to_string(static_cast<int>(AB)) + "," +
         std::to_string(static_cast<int>(AC));
}

// Red, 0x0000FF, gives "$0000FF". A negative colour goes through uint32_t and takes eight digits,
// which still fits the buffer.
std::string Hexa(TColor ACouleur) {
  char texte[16];
  std::snprintf(texte, sizeof(texte), "$%06X", static_cast<uint32_t>(ACouleur));
  return texte;
}

// An invalid text gives the exception's message in place of a colour, so that both outcomes fit
// the table's single text column.
std::string Html(const std::string& ATexte) {
  try {
    return Hexa(TMethodesConversionGraphique::StringHtmlToTColor(ATexte));
  } catch (const EConvertError& AErreur) {
    return AErreur.what();
  }
}

// Ten white pixels, then ten black ones. The counts are equal, so the case using it fixes how a
// tie ends: white is expected.
TImage32 BlancPuisNoir() {
  TImage32 image(20, 1, TImage32::PixelDeCouleur(clBlack));
  for (int x = 0; x < 10; ++x) image.SetPixel(x, 0, TImage32::PixelDeCouleur(clWhite));
  return image;
}

class TableCouleursTest : public testing::TestWithParam<CasCouleur> {};

TEST_P(TableCouleursTest, GivesTheExpectedValue) {
  EXPECT_EQ(GetParam().Calculer(), GetParam().Attendu);
}

using C = TMethodesConversionGraphique;
using U = TUtilitairesCouleur;

INSTANTIATE_TEST_SUITE_P(
    Couleurs, TableCouleursTest,
    testing::Values(
        CasCouleur{"RGBtoHSL_rouge",
                   [] {
                     // The hue is in degrees, saturation and lightness in percent: pure red is 0,
                     // 100, 50.
                     double h, s, l;
                     U::RGBtoHSL(clRed, h, s, l);
                     return Triple(h, s, l);
                   },
                   "0,100,50"},
        CasCouleur{"RGBtoHSL_blanc",
                   [] {
                     double h, s, l;
                     U::RGBtoHSL(clWhite, h, s, l);
                     return Triple(h, s, l);
                   },
                   "0,0,100"},
        CasCouleur{"HSLtoRGB_vert", [] { return Hexa(U::HSLtoRGB(120, 100, 50)); }, Hexa(clLime)},
        // the hue 360 is the hue 0: red, not the sixth sector's magenta
        CasCouleur{"HSVtoRGB_360", [] { return Hexa(U::HSVtoRGB(360, 100, 100)); }, Hexa(clRed)},
        CasCouleur{"HSVtoRGB_240", [] { return Hexa(U::HSVtoRGB(240, 100, 100)); }, Hexa(clBlue)},
        CasCouleur{"Dominante_blanc_puis_noir",
                   [] { return Hexa(U::CouleurDominante(BlancPuisNoir())); }, Hexa(clWhite)},
        CasCouleur{"Dominante_vide", [] { return Hexa(U::CouleurDominante(TImage32())); },
                   Hexa(clBlack)},
        CasCouleur{"StringToTColor_hexa", [] { return Hexa(C::StringToTColor("$FF")); },
                   Hexa(clRed)},
        CasCouleur{"StringToTColor_vide", [] { return Hexa(C::StringToTColor("")); }, Hexa(0)},
        CasCouleur{"StringToTColor_mot", [] { return Hexa(C::StringToTColor("rouge")); }, Hexa(0)},
        CasCouleur{"TColorToString_rouge", [] { return C::TColorToString(clRed); }, "255"},
        CasCouleur{"Html_bleu", [] { return Html("#0000FF"); }, "$FF0000"},
        CasCouleur{"Html_sans_diese", [] { return Html("FF0000"); }, Hexa(clRed)},
        CasCouleur{"Html_invalide", [] { return Html("#XYZ"); },
                   "'$00ZXY' n'est pas une valeur entière correcte"},
        CasCouleur{"TColorToStringHtml_rouge", [] { return C::TColorToStringHtml(clRed); },
                   "#FF0000"},
        CasCouleur{"Styles_gras_italique",
                   [] {
                     // The names are joined with no separator.
                     return C::TFontStylesToString({TFontStyle::fsBold, TFontStyle::fsItalic});
                   },
                   "fsBoldfsItalic"},
        CasCouleur{"Styles_minuscules",
                   [] { return C::TFontStylesToString(C::StringToTFontStyles("fsbold")); }, ""}),
    [](const testing::TestParamInfo<CasCouleur>& AInfo) { return std::string(AInfo.param.Nom); });

TEST(UtilitairesCouleurTest, ConvertsBetweenRgbHslAndHsv) {
  double h, s, l;
  TUtilitairesCouleur::RGBtoHSL(clRed, h, s, l);
  // Compares the doubles exactly, where the table above only sees their whole part.
  EXPECT_EQ((std::array{h, s, l}), (std::array{0.0, 100.0, 50.0}));
  TUtilitairesCouleur::RGBtoHSL(clWhite, h, s, l);
  EXPECT_EQ((std::array{h, s, l}), (std::array{0.0, 0.0, 100.0}));
  EXPECT_EQ(TUtilitairesCouleur::HSLtoRGB(120, 100, 50), clLime);
  double v;
  TUtilitairesCouleur::RGBtoHSV(clBlue, h, s, v);
  EXPECT_EQ((std::array{h, s, v}), (std::array{240.0, 100.0, 100.0}));
  EXPECT_EQ(TUtilitairesCouleur::HSVtoRGB(240, 100, 100), clBlue);
  // Red is the low byte, green is worth 256 and blue 65536. The three different values would
  // reveal two swapped channels, and SetRGB has to rebuild the same number.
  const TypeCouleurRGB rgb = TUtilitairesCouleur::GetRGB(17 + 34 * 256 + 51 * 65536);
  EXPECT_EQ((std::array{rgb.Rouge, rgb.Vert, rgb.Bleu}), (std::array<uint8_t, 3>{17, 34, 51}));
  EXPECT_EQ(TUtilitairesCouleur::SetRGB(rgb), 17 + 34 * 256 + 51 * 65536);
}

TEST(DroitesParMorceauxTest, InterpolatesAndIgnoresARepeatedX) {
  TDroitesParMorceaux courbe;
  // The points are added out of order on purpose: the curve must sort them by x before it can
  // interpolate.
  courbe.AjoutePoint(100, 100);
  courbe.AjoutePoint(0, 0);
  courbe.AjoutePoint(50, 80);
  // A second point at x = 50 is refused and the first kept, hence a count of 3. Had it replaced
  // the other, x = 25 would give 5 and not 40.
  courbe.AjoutePoint(50, 10);
  EXPECT_EQ(courbe.NombrePoints(), 3);
  double y = 0;
  ASSERT_TRUE(courbe.CalculeYFromX(25, y));
  // Halfway between (0, 0) and (50, 80).
  EXPECT_DOUBLE_EQ(y, 40);
  ASSERT_TRUE(courbe.CalculeYFromX(75, y));
  // Halfway between (50, 80) and (100, 100).
  EXPECT_DOUBLE_EQ(y, 90);
  // beyond the last point, the last segment goes on
  ASSERT_TRUE(courbe.CalculeYFromX(150, y));
  // The last segment climbs 20 over 50, so 50 further on gives 100 + 20 = 120.
  EXPECT_DOUBLE_EQ(y, 120);
}

TEST(Geometrie2DTest, NullVectorsAndLinesThroughAPoint) {
  TPoint2D nul;
  // A vector of length zero has no direction, so normalising it reports failure and leaves it
  // null.
  EXPECT_FALSE(nul.Normalise());
  EXPECT_TRUE(nul.EstVecteurNul());
  // With true, the first argument is a direction and the second a point. The line passes through
  // (3, -1), and one step further through (3, -1) + (1, 2) = (4, 1).
  TDroite2D droite(TPoint2D(1, 2), TPoint2D(3, -1), true);
  EXPECT_TRUE(droite.IsPointBelongTo(TPoint2D(3, -1)));
  EXPECT_TRUE(droite.IsPointBelongTo(TPoint2D(4, 1)));
  TPoint2D croisement;
  // With false, both arguments are points. The lines are y = x and y = 2 - x, which meet at (1,
  // 1).
  ASSERT_TRUE(
      TDroite2D(TPoint2D(0, 0), TPoint2D(2, 2), false)
          .GetPointIntersection(TDroite2D(TPoint2D(0, 2), TPoint2D(2, 0), false), croisement));
  EXPECT_TRUE(croisement.EstEgalA(TPoint2D(1, 1)));
  // opposite directions: no single point
  EXPECT_FALSE(
      TDroite2D(TPoint2D(1, 0), TPoint2D(0, 0), true)
          .GetPointIntersection(TDroite2D(TPoint2D(-1, 0), TPoint2D(0, 1), true), croisement));
}

class BitmapChangeColorTest : public testing::Test {
 protected:
  // The greys are the source colours of the pairs, with the three channels at 115 and 199; the
  // blues are their destinations. The green belongs to no pair.
  static constexpr TColor KGris115 = 0x737373, KGris199 = 0xC7C7C7;
  static constexpr TColor KBleuFonce = 0x8C3C1E, KBleuClair = 0xF0C8A0;
  static constexpr TColor KVert = 0x30A050;

  // Six pixels, read by index in the tests: key colour, white, black, the two paired greys, then
  // the unpaired green.
  TImage32 Image() const {
    TImage32 image(6, 1);
    const TColor couleurs[] = {clFuchsia, clWhite, clBlack, KGris115, KGris199, KVert};
    for (int x = 0; x < 6; ++x) image.SetPixel(x, 0, TImage32::PixelDeCouleur(couleurs[x]));
    return image;
  }
  // Has to be called before ChangeImage, which builds its change of colours from these pairs.
  void Paires(TBitmapChangeColor& ARecoloriage) const {
    ARecoloriage.AjouterCouleursEnCorrespondance(KGris115, KBleuFonce);
    ARecoloriage.AjouterCouleursEnCorrespondance(KGris199, KBleuClair);
  }
};

TEST_F(BitmapChangeColorTest, KeyWhiteBlackAndGreysStayWhileColoursFollowTheCurves) {
  TBitmapChangeColor recoloriage;
  Paires(recoloriage);
  TImage32 image = Image();
  ASSERT_TRUE(recoloriage.ChangeImage(image));
  EXPECT_EQ(image.Couleur(0, 0), clFuchsia);
  EXPECT_EQ(image.Couleur(1, 0), clWhite);
  EXPECT_EQ(image.Couleur(2, 0), clBlack);
  // By default greys are left alone, even this one, which is the source of a pair.
  EXPECT_EQ(image.Couleur(3, 0), KGris115);
  EXPECT_EQ(image.Couleur(4, 0), KGris199);
  EXPECT_NE(image.Couleur(5, 0), KVert);
  // the coloured pixel takes the destination's hue
  double h, s, v, hd, sd, vd;
  TUtilitairesCouleur::RGBtoHSV(image.Couleur(5, 0), h, s, v);
  TUtilitairesCouleur::RGBtoHSV(KBleuFonce, hd, sd, vd);
  // The green's hue, about 103 degrees, has to become that of the dark blue, about 224. The margin
  // of 2 absorbs the rounding to whole channels.
  EXPECT_NEAR(h, hd, 2);
}

TEST_F(BitmapChangeColorTest, GreysFollowThePairsOnlyWhenNotIgnored) {
  TBitmapChangeColor recoloriage;
  // Without this, the grey pixels would stay grey although they are listed in the pairs.
  recoloriage.FIgnoreGris = false;
  Paires(recoloriage);
  TImage32 image = Image();
  ASSERT_TRUE(recoloriage.ChangeImage(image));
  EXPECT_EQ(image.Couleur(3, 0), KBleuFonce);
  EXPECT_EQ(image.Couleur(4, 0), KBleuClair);
  // The key colour, white and black stay untouched even when greys are recoloured.
  EXPECT_EQ(image.Couleur(0, 0), clFuchsia);
  EXPECT_EQ(image.Couleur(1, 0), clWhite);
  EXPECT_EQ(image.Couleur(2, 0), clBlack);
  // only the listed colours with that flag
  TBitmapChangeColor seulement;
  seulement.FIgnoreGris = false;
  // Turns the curves off: the listed greys still change, but the green, absent from the pairs,
  // keeps its value.
  seulement.FChangeSeulementCouleursDuJeuDeCouleur = true;
  Paires(seulement);
  TImage32 autre = Image();
  seulement.ChangeImage(autre);
  EXPECT_EQ(autre.Couleur(3, 0), KBleuFonce);
  EXPECT_EQ(autre.Couleur(5, 0), KVert);
  // An empty picture has nothing to change, which the result tells. The detour through a pointer
  // gives an object that can bind to the non-const reference.
  EXPECT_FALSE(seulement.ChangeImage(*std::make_unique<TImage32>()));
}

TEST(ConversionGraphiqueTest, ColourTexts) {
  EXPECT_EQ(TMethodesConversionGraphique::StringToTColor("$FF"), clRed);
  EXPECT_EQ(TMethodesConversionGraphique::StringToTColor("255"), clRed);
  // The sign is kept and the value is not cut to 24 bits.
  EXPECT_EQ(TMethodesConversionGraphique::StringToTColor("-16777201"), -16777201);
  EXPECT_EQ(TMethodesConversionGraphique::StringToTColor("-$FF"), -255);
  // The whole text has to be a number. A trailing letter, a doubled sign, a lone "$" or "-", or a
  // value beyond 32 bits gives 0, without an exception.
  for (const char* texte :
       {"", "rouge", "$", "12a", "99999999999", "$1FFFFFFFF", "--5", "+-5", "-+5", "-"})
    EXPECT_EQ(TMethodesConversionGraphique::StringToTColor(texte), 0) << texte;
  EXPECT_EQ(TMethodesConversionGraphique::TColorToString(clRed), "255");
  EXPECT_EQ(TMethodesConversionGraphique::StringHtmlToTColor("#0000FF"), 0xFF0000);
  EXPECT_EQ(TMethodesConversionGraphique::StringHtmlToTColor("FF0000"), clRed);
  // The pairs are reversed on the way: FF red, 80 green and 00 blue become 0x0080FF.
  EXPECT_EQ(TMethodesConversionGraphique::StringHtmlToTColor("#FF8000"), 0x0080FF);
  EXPECT_EQ(TMethodesConversionGraphique::TColorToStringHtml(clRed), "#FF0000");
  try {
    TMethodesConversionGraphique::StringHtmlToTColor("#XYZ");
    // Reached only if nothing was thrown; without it the test would pass silently.
    ADD_FAILURE() << "no error";
  } catch (const EConvertError& erreur) {
    // The message shows the text after reversal: "XY" is taken as red and "Z" as green, nothing is
    // left for blue, and "$00" comes in front.
    EXPECT_STREQ(erreur.what(), "'$00ZXY' n'est pas une valeur entière correcte");
  }
}

TEST(ConversionGraphiqueTest, FontStyleTexts) {
  using S = TFontStyle;
  EXPECT_EQ(TMethodesConversionGraphique::TFontStylesToString({S::fsBold, S::fsItalic}),
            "fsBoldfsItalic");
  EXPECT_EQ(TMethodesConversionGraphique::StringToTFontStyles("fsBoldfsItalic"),
            (TFontStyles{S::fsBold, S::fsItalic}));
  // Brackets, commas and spaces are accepted on reading, though writing never produces them.
  EXPECT_EQ(TMethodesConversionGraphique::StringToTFontStyles("[fsBold, fsUnderline]"),
            (TFontStyles{S::fsBold, S::fsUnderline}));
  // The names are case-sensitive: an unknown one is ignored and yields an empty set.
  EXPECT_TRUE(TMethodesConversionGraphique::StringToTFontStyles("fsbold").Vide());
  EXPECT_EQ(TMethodesConversionGraphique::TFontStylesToString(
                {S::fsBold, S::fsItalic, S::fsUnderline, S::fsStrikeOut}),
            "fsBoldfsItalicfsUnderlinefsStrikeOut");
  EXPECT_EQ(TMethodesConversionGraphique::TFontStylesToString({}), "");
}

}  // namespace
}  // namespace calvane
