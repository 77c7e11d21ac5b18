/*
 * Builds pictures from the resources of a test module, by name and class, and checks their sizes
 * and pixels, including the small replacement given when a request cannot be met. It then draws
 * PNG images over a key colour and reads the named colour sets. Two layouts appear in the expected
 * values: Pixel has alpha in the top byte followed by red, green and blue, while Couleur has red
 * in the low byte and blue in the third.
 */
#include <gtest/gtest.h>

#include "shared/images/CreerGraphique.h"
#include "shared/images/JeuxCouleurs.h"

namespace calvane {
namespace {

const TModuleRessources& Module() {
  // Built on first use and then shared by the tests that call it.
  static const TModuleRessources module(CALVANE_TEST_DATA "/images");
  return module;
}

// The class is the one asked for, which may differ from the kind of resource stored under that
// name.
struct CasRemplacement {
  const char* Nom;
  TypeClasseGraphique Classe;
};

class RemplacementTest : public testing::TestWithParam<CasRemplacement> {};

// Asking a picture the module cannot give answers a 2 × 2 picture, never an error.
TEST_P(RemplacementTest, GivesATwoByTwoPicture) {
  auto graphique = CreerGraphique(Module(), GetParam().Classe, GetParam().Nom);
  ASSERT_NE(graphique, nullptr);
  EXPECT_EQ(graphique->Image.Largeur(), 2);
  EXPECT_EQ(graphique->Image.Hauteur(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, RemplacementTest,
    testing::Values(CasRemplacement{"Inconnue", TypeClasseGraphique::Bitmap},
                    // a PNG asked from a bitmap resource
                    CasRemplacement{"Carre", TypeClasseGraphique::Png},
                    CasRemplacement{"Transparente", TypeClasseGraphique::Jpeg},
                    // names that would leave the module's folder designate nothing
                    CasRemplacement{"../images/Carre", TypeClasseGraphique::Bitmap},
                    CasRemplacement{".Carre", TypeClasseGraphique::Bitmap},
                    CasRemplacement{"", TypeClasseGraphique::Png}));

TEST(CreerGraphiqueTest, LoadsABitmapAndAPngWithItsAlpha) {
  auto carre = CreerGraphique(Module(), TypeClasseGraphique::Bitmap, "Carre");
  // A size of 4 by 3 cannot be confused with the 2 by 2 replacement.
  ASSERT_EQ(carre->Image.Largeur(), 4);
  ASSERT_EQ(carre->Image.Hauteur(), 3);
  EXPECT_EQ(carre->Image.Couleur(1, 1), clBlue);
  EXPECT_EQ(carre->Image.Couleur(2, 1), clWhite);
  auto rouge = CreerGraphique(Module(), TypeClasseGraphique::Png, "RougeDemi");
  ASSERT_EQ(rouge->Image.Largeur(), 2);
  // This picture is two pixels wide like the replacement, so its pixels, and not its width, show
  // that it was really loaded.
  EXPECT_EQ(rouge->Image.Pixel(0, 0), 0xFFFF0000u);
  EXPECT_EQ(rouge->Image.Pixel(1, 0) >> 24, 128u);
}

TEST(CreerGraphiqueTest, AMetafileIsEmpty) {
  // Carre exists as a bitmap, yet a metafile request gives an empty picture and not the 2 by 2
  // replacement.
  EXPECT_TRUE(CreerGraphique(Module(), TypeClasseGraphique::Metafichier, "Carre")->Image.Vide());
}

TEST(QSPngImageTest, ATransparentPngGivesTheKeyColourAndLeavesTheBrush) {
  TQSPngImage png;
  ASSERT_TRUE(ChargerPng(Module(), "Transparente", png));
  TImage32 bitmap;
  // The brush is given a recognisable colour and style first, so that a change left by the filling
  // with the key colour would show in the last check.
  bitmap.Pinceau() = {clNavy, TypeStylePinceau::Vide};
  png.InitTransparentBitmap(bitmap, clFuchsia);
  ASSERT_EQ(bitmap.Largeur(), 3);
  ASSERT_EQ(bitmap.Hauteur(), 2);
  // Every pixel of this PNG is transparent, so the key colour alone remains.
  for (uint32_t pixel : bitmap.Pixels()) EXPECT_EQ(TImage32::CouleurDePixel(pixel), clFuchsia);
  EXPECT_TRUE(bitmap.Transparent());
  EXPECT_EQ(bitmap.CouleurTransparente(), clFuchsia);
  EXPECT_EQ(bitmap.Pinceau(), (TPinceau{clNavy, TypeStylePinceau::Vide}));
}

TEST(QSPngImageTest, BlendsHalfTransparentPixelsOverTheKeyColour) {
  TQSPngImage png;
  ASSERT_TRUE(ChargerPng(Module(), "RougeDemi", png));
  TImage32 bitmap;
  png.InitTransparentBitmap(bitmap, clBlue);
  // The opaque pixel hides the blue completely. In the next one red keeps 255 × 128 / 255 = 128,
  // or 0x80 in the low byte, and blue 255 × 127 / 255 = 127, or 0x7F in the third byte.
  EXPECT_EQ(bitmap.Couleur(0, 0), clRed);
  // red 255 at alpha 128 over blue: about half of each
  EXPECT_EQ(bitmap.Couleur(1, 0), 0x7F0080);
}

TEST(JeuxCouleursTest, DeclaresTheTwentyTwoSetsWithTheirRoles) {
  const auto& jeux = JeuxCouleursNommes();
  EXPECT_EQ(jeux.front().Nom, "Souris");
  EXPECT_EQ(jeux.back().Nom, "Azur");
  // The three bytes of a grey are equal, so this value says nothing about byte order; Olive does.
  EXPECT_EQ(JeuCouleursSouris().CouleurMoyen1, 0xB3B3B3);
  // "Olive" C9CC66 as red, green, blue: red in the low byte
  EXPECT_EQ(JeuCouleursOlive().CouleurMoyen1, 0x66CCC9);
  // The same colour set read through a role flag: red AF, green B3, blue 3E.
  EXPECT_EQ(JeuCouleursOlive().GetCouleur(TypeEnumFlagCouleurs::fcMoyen2), 0x3EB3AF);
  // Position counts as well as name: reordering the sets breaks this check and those on the first
  // and last.
  EXPECT_EQ(jeux[8].Nom, "Givré");
}

}  // namespace
}  // namespace calvane
