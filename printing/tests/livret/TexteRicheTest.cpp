// The rich-text writer on the fixed-metrics canvas: a character is half the font's height wide,
// a line the height high; the interline is added to every line.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "printing/livret/TexteRiche.h"
#include "printing/tests/RapportEssai.h"

namespace calvane {
namespace {

// Records each drawn text with whether it was bold.
class TCanvasStylesEssai : public essai::TCanvasEssai {
 public:
  TCanvasStylesEssai() : TCanvasEssai(std::make_shared<essai::TypeJournal>()) {}
  void TextOut(int32_t AX, int32_t AY, std::string_view ATexte) override {
    FTextes.push_back(std::to_string(AX) + "," + std::to_string(AY) + " " + std::string(ATexte) +
                      ((Font.Style & fsBold) != 0 ? " [B]" : ""));
  }
  std::vector<std::string> FTextes;
};

TEST(BaliseStyleTest, EachStyleHasItsOpeningAndClosingMark) {
  EXPECT_EQ(BaliseStyle(fsBold, true), "\a/B\b");
  EXPECT_EQ(BaliseStyle(fsBold, false), "\a\\B\b");
  EXPECT_EQ(BaliseStyle(fsItalic | fsStrikeOut, true), "\a/I\b\a/S\b");
  EXPECT_EQ(BaliseStyle(fsUnderline, false), "\a\\U\b");
  EXPECT_EQ(BaliseStyle(0, true), "");
}

// A 50-pixel-wide rectangle holds ten characters of a 10-pixel font.
TEST(EcrireTexteRicheTest, LinesBreakAtBlanksAndLineBreaksAndTooWideWordsAreCut) {
  struct TCas {
    std::string Texte;
    int32_t Hauteur;
    std::vector<std::string> Textes;
  };
  const TCas cas[] = {
      {"abc def", 13, {"0,0 abc", "20,0 def"}},
      {"abcde  fghij", 26, {"0,0 abcde", "0,13 fghij"}},
      {"abcde fghij", 26, {"0,0 abcde", "0,13 fghij"}},
      {"ab\r\ncd", 26, {"0,0 ab", "0,13 cd"}},
      {"ab\r\n\r\ncd", 39, {"0,0 ab", "0,26 cd"}},
      {"abcdefghijkl", 13, {"0,0 abcdefghi."}},
      {"", 0, {}},
  };
  for (const TCas& un : cas) {
    TCanvasStylesEssai canvas;
    canvas.Font.Hauteur = 10;
    EXPECT_EQ(EcrireTexteRiche(canvas, {0, 0, 50, 500}, 3, ".", false, un.Texte), un.Hauteur)
        << un.Texte;
    EXPECT_EQ(canvas.FTextes, un.Textes) << un.Texte;
    // Measuring gives the same height and draws nothing.
    TCanvasStylesEssai mesure;
    mesure.Font.Hauteur = 10;
    EXPECT_EQ(EcrireTexteRiche(mesure, {0, 0, 50, 500}, 3, ".", true, un.Texte), un.Hauteur);
    EXPECT_TRUE(mesure.FTextes.empty());
  }
}

TEST(EcrireTexteRicheTest, TheMarksSwitchTheStyleAndAreNotDrawn) {
  TCanvasStylesEssai canvas;
  canvas.Font.Hauteur = 10;
  canvas.Font.Style = fsItalic;
  const std::string texte = BaliseStyle(fsBold, true) + "Nom" + BaliseStyle(fsBold, false) + " x";
  EXPECT_EQ(EcrireTexteRiche(canvas, {10, 20, 60, 100}, 0, ".", false, texte), 10);
  EXPECT_EQ(canvas.FTextes, (std::vector<std::string>{"10,20 Nom [B]", "30,20 x"}));
  // The canvas keeps its own style.
  EXPECT_EQ(canvas.Font.Style, fsItalic);
}

}  // namespace
}  // namespace calvane
