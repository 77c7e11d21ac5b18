#include <gtest/gtest.h>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "ui/controls/ConversionGraphique.h"
#include "ui/skin/BitmapChangeColor.h"
#include "ui/skin/UtilitairesCouleur.h"

namespace calvane {
namespace {

TEST(UtilitairesCouleurTest, ConvertsBetweenRgbHslAndHsv) {
  double h, s, l;
  TUtilitairesCouleur::RGBtoHSL(clRed, h, s, l);
  EXPECT_EQ((std::array{h, s, l}), (std::array{0.0, 100.0, 50.0}));
  TUtilitairesCouleur::RGBtoHSL(clWhite, h, s, l);
  EXPECT_EQ((std::array{h, s, l}), (std::array{0.0, 0.0, 100.0}));
  EXPECT_EQ(TUtilitairesCouleur::HSLtoRGB(120, 100, 50), clLime);
  double v;
  TUtilitairesCouleur::RGBtoHSV(clBlue, h, s, v);
  EXPECT_EQ((std::array{h, s, v}), (std::array{240.0, 100.0, 100.0}));
  EXPECT_EQ(TUtilitairesCouleur::HSVtoRGB(240, 100, 100), clBlue);
  const TypeCouleurRGB rgb = TUtilitairesCouleur::GetRGB(17 + 34 * 256 + 51 * 65536);
  EXPECT_EQ((std::array{rgb.Rouge, rgb.Vert, rgb.Bleu}), (std::array<uint8_t, 3>{17, 34, 51}));
  EXPECT_EQ(TUtilitairesCouleur::SetRGB(rgb), 17 + 34 * 256 + 51 * 65536);
}

// The hue 360 is the hue 0: red, not the magenta of the sixth sector.
TEST(UtilitairesCouleurTest, HueThreeHundredSixtyIsRed) {
  EXPECT_EQ(TUtilitairesCouleur::HSVtoRGB(360, 100, 100), clRed);
}

TEST(UtilitairesCouleurTest, TheColourFirstReachingTheBestCountDominates) {
  TImage32 image(20, 1, TImage32::PixelDeCouleur(clBlack));
  for (int x = 0; x < 10; ++x) image.SetPixel(x, 0, TImage32::PixelDeCouleur(clWhite));
  EXPECT_EQ(TUtilitairesCouleur::CouleurDominante(image), clWhite);
  EXPECT_EQ(TUtilitairesCouleur::CouleurDominante(TImage32()), clBlack);
}

TEST(DroitesParMorceauxTest, InterpolatesAndIgnoresARepeatedX) {
  TDroitesParMorceaux courbe;
  courbe.AjoutePoint(100, 100);
  courbe.AjoutePoint(0, 0);
  courbe.AjoutePoint(50, 80);
  courbe.AjoutePoint(50, 10);
  EXPECT_EQ(courbe.NombrePoints(), 3);
  double y = 0;
  ASSERT_TRUE(courbe.CalculeYFromX(25, y));
  EXPECT_DOUBLE_EQ(y, 40);
  ASSERT_TRUE(courbe.CalculeYFromX(75, y));
  EXPECT_DOUBLE_EQ(y, 90);
  // beyond the last point, the last segment goes on
  ASSERT_TRUE(courbe.CalculeYFromX(150, y));
  EXPECT_DOUBLE_EQ(y, 120);
}

TEST(Geometrie2DTest, NullVectorsAndLinesThroughAPoint) {
  TPoint2D nul;
  EXPECT_FALSE(nul.Normalise());
  EXPECT_TRUE(nul.EstVecteurNul());
  TDroite2D droite(TPoint2D(1, 2), TPoint2D(3, -1), true);
  EXPECT_TRUE(droite.IsPointBelongTo(TPoint2D(3, -1)));
  EXPECT_TRUE(droite.IsPointBelongTo(TPoint2D(4, 1)));
  TPoint2D croisement;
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
  static constexpr TColor KGris115 = 0x737373, KGris199 = 0xC7C7C7;
  static constexpr TColor KBleuFonce = 0x8C3C1E, KBleuClair = 0xF0C8A0;
  static constexpr TColor KVert = 0x30A050;

  TImage32 Image() const {
    TImage32 image(6, 1);
    const TColor couleurs[] = {clFuchsia, clWhite, clBlack, KGris115, KGris199, KVert};
    for (int x = 0; x < 6; ++x) image.SetPixel(x, 0, TImage32::PixelDeCouleur(couleurs[x]));
    return image;
  }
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
  EXPECT_EQ(image.Couleur(3, 0), KGris115);
  EXPECT_EQ(image.Couleur(4, 0), KGris199);
  EXPECT_NE(image.Couleur(5, 0), KVert);
  // the coloured pixel takes the destination's hue
  double h, s, v, hd, sd, vd;
  TUtilitairesCouleur::RGBtoHSV(image.Couleur(5, 0), h, s, v);
  TUtilitairesCouleur::RGBtoHSV(KBleuFonce, hd, sd, vd);
  EXPECT_NEAR(h, hd, 2);
}

TEST_F(BitmapChangeColorTest, GreysFollowThePairsOnlyWhenNotIgnored) {
  TBitmapChangeColor recoloriage;
  recoloriage.FIgnoreGris = false;
  Paires(recoloriage);
  TImage32 image = Image();
  ASSERT_TRUE(recoloriage.ChangeImage(image));
  EXPECT_EQ(image.Couleur(3, 0), KBleuFonce);
  EXPECT_EQ(image.Couleur(4, 0), KBleuClair);
  EXPECT_EQ(image.Couleur(0, 0), clFuchsia);
  EXPECT_EQ(image.Couleur(1, 0), clWhite);
  EXPECT_EQ(image.Couleur(2, 0), clBlack);
  // only the listed colours with that flag
  TBitmapChangeColor seulement;
  seulement.FIgnoreGris = false;
  seulement.FChangeSeulementCouleursDuJeuDeCouleur = true;
  Paires(seulement);
  TImage32 autre = Image();
  seulement.ChangeImage(autre);
  EXPECT_EQ(autre.Couleur(3, 0), KBleuFonce);
  EXPECT_EQ(autre.Couleur(5, 0), KVert);
  EXPECT_FALSE(seulement.ChangeImage(*std::make_unique<TImage32>()));
}

TEST(ConversionGraphiqueTest, ColourTexts) {
  EXPECT_EQ(TMethodesConversionGraphique::StringToTColor("$FF"), clRed);
  EXPECT_EQ(TMethodesConversionGraphique::StringToTColor("255"), clRed);
  EXPECT_EQ(TMethodesConversionGraphique::StringToTColor("-16777201"), -16777201);
  for (const char* texte : {"", "rouge", "$", "12a", "99999999999", "$1FFFFFFFF"})
    EXPECT_EQ(TMethodesConversionGraphique::StringToTColor(texte), 0) << texte;
  EXPECT_EQ(TMethodesConversionGraphique::TColorToString(clRed), "255");
  EXPECT_EQ(TMethodesConversionGraphique::StringHtmlToTColor("#0000FF"), 0xFF0000);
  EXPECT_EQ(TMethodesConversionGraphique::StringHtmlToTColor("FF0000"), clRed);
  EXPECT_EQ(TMethodesConversionGraphique::StringHtmlToTColor("#FF8000"), 0x0080FF);
  EXPECT_EQ(TMethodesConversionGraphique::TColorToStringHtml(clRed), "#FF0000");
  try {
    TMethodesConversionGraphique::StringHtmlToTColor("#XYZ");
    ADD_FAILURE() << "no error";
  } catch (const EConvertError& erreur) {
    EXPECT_STREQ(erreur.what(), "'$00ZXY' n'est pas une valeur entière correcte");
  }
}

TEST(ConversionGraphiqueTest, FontStyleTexts) {
  using S = TFontStyle;
  EXPECT_EQ(TMethodesConversionGraphique::TFontStylesToString({S::fsBold, S::fsItalic}),
            "fsBoldfsItalic");
  EXPECT_EQ(TMethodesConversionGraphique::StringToTFontStyles("fsBoldfsItalic"),
            (TFontStyles{S::fsBold, S::fsItalic}));
  EXPECT_EQ(TMethodesConversionGraphique::StringToTFontStyles("[fsBold, fsUnderline]"),
            (TFontStyles{S::fsBold, S::fsUnderline}));
  EXPECT_TRUE(TMethodesConversionGraphique::StringToTFontStyles("fsbold").Vide());
  EXPECT_EQ(TMethodesConversionGraphique::TFontStylesToString(
                {S::fsBold, S::fsItalic, S::fsUnderline, S::fsStrikeOut}),
            "fsBoldfsItalicfsUnderlinefsStrikeOut");
  EXPECT_EQ(TMethodesConversionGraphique::TFontStylesToString({}), "");
}

}  // namespace
}  // namespace calvane
