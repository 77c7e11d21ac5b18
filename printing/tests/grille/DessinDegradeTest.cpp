/*
 * Checks how a gradient is cut into bands of one lightness, and that a stretched image is drawn
 * only when there is one. The gradient cases run through one parameterised test: a canvas turns
 * each fill into a line of text giving its rows and colour, and the whole list is compared, so
 * order, gaps and extra fills all count.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "printing/grille/DessinDegrade.h"
#include "printing/tests/RapportEssai.h"

namespace calvane {
namespace {

// Records each fill with the brush colour it was made in.
class TCanvasCouleurs : public essai::TCanvasEssai {
 public:
  TCanvasCouleurs() : TCanvasEssai(std::make_shared<essai::TypeJournal>()) {}
  void FillRect(const TRect& ARect) override {
    char texte[64];
    // Only the rows and the colour are kept; the horizontal extent is not checked. The bottom is
    // exclusive, so "10-12" covers rows 10 and 11.
    std::snprintf(texte, sizeof texte, "%d-%d %06X", ARect.Top, ARect.Bottom,
                  static_cast<unsigned>(Brush.Couleur));
    FBandes.emplace_back(texte);
  }
  std::vector<std::string> FBandes;
};

struct TypeCasDegrade {
  const char* Nom;
  TRect Rect;
  TColor Premiere;
  TColor Seconde;
  // Expected fills from top to bottom; empty when nothing may be drawn, as for a rectangle without
  // height or two equal colours.
  std::vector<std::string> Bandes;
};

class DessinDegrade : public testing::TestWithParam<TypeCasDegrade> {};

// In the cases below, row r takes step r * steps / height, rounded down. Five steps over 7 rows
// give 0, 0, 1, 2, 2, 3, 4, hence bands of 2, 1, 2, 1 and 1 rows; over 2 rows they give 0 and 2.
TEST_P(DessinDegrade, BandesDeLuminosite) {
  const TypeCasDegrade& cas = GetParam();
  TCanvasCouleurs canvas;
  // A colour no case uses, so the last check shows that the caller's brush is given back.
  canvas.Brush.Couleur = 0x123456;
  DessinerDegrade(canvas, cas.Rect, cas.Premiere, cas.Seconde);
  EXPECT_EQ(canvas.FBandes, cas.Bandes);
  EXPECT_EQ(canvas.Brush.Couleur, 0x123456);
}

// Greys of lightness 0 to 4 on the 0..240 scale are 000000 to 040404.
INSTANTIATE_TEST_SUITE_P(
    Cas, DessinDegrade,
    testing::Values(
        TypeCasDegrade{
            "CinqLuminositesSurDixLignes",
            {0, 10, 5, 20},
            0x000000,
            0x040404,
            {"10-12 000000", "12-14 010101", "14-16 020202", "16-18 030303", "18-20 040404"}},
        TypeCasDegrade{"SombreEnBas",
                       {0, 0, 5, 10},
                       0x040404,
                       0x000000,
                       {"0-2 040404", "2-4 030303", "4-6 020202", "6-8 010101", "8-10 000000"}},
        TypeCasDegrade{"ResteReparti",
                       {0, 0, 5, 7},
                       0x000000,
                       0x040404,
                       {"0-2 000000", "2-3 010101", "3-5 020202", "5-6 030303", "6-7 040404"}},
        TypeCasDegrade{"PlusDeLuminositesQueDeLignes",
                       {0, 0, 5, 2},
                       0x000000,
                       0x040404,
                       {"0-1 000000", "1-2 020202"}},
        TypeCasDegrade{"SansHauteur", {0, 5, 5, 5}, 0x000000, 0x040404, {}},
        TypeCasDegrade{"CouleursEgales", {0, 0, 5, 10}, 0x0000FF, 0x0000FF, {}}),
    [](const testing::TestParamInfo<TypeCasDegrade>& AInfo) { return AInfo.param.Nom; });

TEST(DessinImageEtiree, DessineLeJpegDansLeRectangleEtRienSansImage) {
  auto journal = std::make_shared<essai::TypeJournal>();
  essai::TCanvasEssai canvas(journal);
  // Empty data must record nothing; the final comparison then expects the second call's entry
  // alone.
  DessinerImageEtiree(canvas, {1, 2, 30, 40}, {});
  EXPECT_TRUE(journal->empty());
  DessinerImageEtiree(canvas, {1, 2, 30, 40}, {0xFF, 0xD8, 0xFF});
  EXPECT_EQ(*journal, essai::TypeJournal{"Jpeg 1,2,30,40"});
}

}  // namespace
}  // namespace calvane
