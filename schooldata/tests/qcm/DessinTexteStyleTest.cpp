#include <gtest/gtest.h>

#include "schooldata/qcm/DessinTexteStyle.h"
#include "schooldata/tests/qcm/CanvasTexteEssai.h"

namespace calvane {
namespace {

using essai::TCanvasTexteEssai;

// An opening code is a BEL character, a slash, the code and a backspace character; a closing code
// has a backslash instead of the slash.
std::string Ouvre(const std::string& ACode) {
  return "\a/" + ACode + "\b";
}
std::string Ferme(const std::string& ACode) {
  return "\a\\" + ACode + "\b";
}

// Font height 20 at 72 dots per inch: size 20, a character 10 wide, a line 20 high.
const TRect kRectDeuxLignes{0, 0, 100, 30};
// A word with its space is 50 wide, so the first two would total exactly 100 and the second wraps.
// The last two make 90 and share a line, which gives three lines in all.
const std::string kQuatreMotsCourts = "aaaa bbbb cccc dddd";

TEST(DessinTexteStyle, OneLineTakesOneLineHeight) {
  TCanvasTexteEssai canvas;
  int32_t statut = -1;
  // The 3 passed before the text is added to the returned height, 3 + 20 = 23, but does not move
  // the drawing, which still starts at y 0. The status starts at -1 to show that the call sets it.
  EXPECT_EQ(DessinerTexteStyleDansRect(canvas, {0, 0, 200, 100}, 3, "Bonjour", statut, false, "."),
            23);
  EXPECT_EQ(statut, 0);
  EXPECT_EQ(canvas.Textes(), (std::vector<std::string>{"Texte 0,0 t20 c0 Bonjour"}));
}

TEST(DessinTexteStyle, EmptyTextDrawsNothing) {
  TCanvasTexteEssai canvas;
  int32_t statut = 0;
  EXPECT_EQ(DessinerTexteStyleDansRect(canvas, kRectDeuxLignes, 0, "", statut, false, "."), 0);
  EXPECT_EQ(statut, kTexteStyleVide);
  EXPECT_TRUE(canvas.Journal.empty());
}

TEST(DessinTexteStyle, MeasuringATallerTextGivesItsWholeHeight) {
  TCanvasTexteEssai canvas;
  int32_t statut = 0;
  // The true before the ellipsis asks for measuring only: the three lines count for 60 although
  // the rectangle is 30 high, and nothing reaches the journal.
  EXPECT_EQ(
      DessinerTexteStyleDansRect(canvas, kRectDeuxLignes, 0, kQuatreMotsCourts, statut, true, "."),
      60);
  EXPECT_EQ(statut, kTexteStyleDeborde);
  EXPECT_TRUE(canvas.Journal.empty());
}

TEST(DessinTexteStyle, DrawingStopsAndResumesAtTheTopLeft) {
  TCanvasTexteEssai canvas;
  int32_t statut = 0;
  std::optional<size_t> reprise;
  // The second line starts at 20, inside the 30, so it is drawn although it ends at 40. The third
  // would start at 40 and is left for later: index 10 is the offset of "cccc".
  EXPECT_EQ(DessinerTexteStyle(canvas, kRectDeuxLignes, 0, kQuatreMotsCourts, statut, reprise,
                               false, ".", false),
            40);
  EXPECT_EQ(statut, kTexteStyleDeborde);
  ASSERT_EQ(reprise, std::optional<size_t>(10));
  EXPECT_EQ(canvas.Textes(),
            (std::vector<std::string>{"Texte 0,0 t20 c0 aaaa ", "Texte 0,20 t20 c0 bbbb "}));
  TCanvasTexteEssai suite;
  // Passing the index back resumes at "cccc" from the top of the rectangle. The call empties the
  // index once the text is finished.
  DessinerTexteStyle(suite, kRectDeuxLignes, 0, kQuatreMotsCourts, statut, reprise, false, ".",
                     false);
  EXPECT_EQ(statut, 0);
  EXPECT_FALSE(reprise.has_value());
  EXPECT_EQ(suite.Textes(),
            (std::vector<std::string>{"Texte 0,0 t20 c0 cccc ", "Texte 50,0 t20 c0 dddd"}));
}

TEST(DessinTexteStyle, TooWideWordGoesAloneOnItsLineCutWithTheEllipsis) {
  TCanvasTexteEssai canvas;
  int32_t statut = 0;
  // The long word needs 160. Eight letters and the ellipsis take 90; a ninth letter would bring
  // them to 100, which does not fit.
  DessinerTexteStyleDansRect(canvas, {0, 0, 100, 100}, 0, "ab abcdefghijklmnop", statut, false,
                             ".");
  EXPECT_EQ(canvas.Textes(),
            (std::vector<std::string>{"Texte 0,0 t20 c0 ab ", "Texte 0,20 t20 c0 abcdefgh."}));
}

TEST(DessinTexteStyle, BlankLineLimitAppliesTwoBreaksOfFive) {
  const std::string texte = "a\r\n\r\n\r\n\r\n\r\nb";
  for (const bool limite : {true, false}) {
    TCanvasTexteEssai canvas;
    int32_t statut = 0;
    std::optional<size_t> reprise;
    // With the limit, "b" lands on the third line, at y 40 for a height of 60. Without it the five
    // breaks count, giving y 100 and a height of 120.
    const int32_t hauteur =
        DessinerTexteStyle(canvas, {0, 0, 100, 200}, 0, texte, statut, reprise, false, ".", limite);
    EXPECT_EQ(hauteur, limite ? 60 : 120);
    EXPECT_EQ(canvas.Textes().back(), limite ? "Texte 0,40 t20 c0 b" : "Texte 0,100 t20 c0 b");
  }
}

TEST(DessinTexteStyle, SuperscriptIsSmallerAndRaisedSubscriptLowered) {
  TCanvasTexteEssai canvas;
  int32_t statut = 0;
  // Raised and lowered characters are drawn at size 18 and are 9 wide, so the pieces start at 0,
  // 10, 19, 29 and 38.
  DessinerTexteStyleDansRect(
      canvas, {0, 0, 200, 100}, 0,
      "x" + Ouvre("^") + "2" + Ferme("^") + "y" + Ouvre("_") + "i" + Ferme("_") + "z", statut,
      false, ".");
  EXPECT_EQ(
      canvas.Textes(),
      (std::vector<std::string>{"Texte 0,0 t20 c0 x", "Texte 10,-2 t18 c0 2", "Texte 19,0 t20 c0 y",
                                "Texte 29,10 t18 c0 i", "Texte 38,0 t20 c0 z"}));
}

TEST(DessinTexteStyle, NumberedItemsRestartInEachList) {
  TCanvasTexteEssai canvas;
  int32_t statut = 0;
  // "-" opens a list and "x" a numbered item. The number is drawn at 20 and the item's text at 40;
  // closing the list makes the next one count from 1 again.
  const std::string texte = Ouvre("-") + Ouvre("x") + "un\r\n" + Ouvre("x") + "deux\r\n" +
                            Ouvre("x") + "trois" + Ferme("-") + "\r\n" + Ouvre("-") + Ouvre("x") +
                            "quatre";
  DessinerTexteStyleDansRect(canvas, {0, 0, 300, 300}, 0, texte, statut, false, ".");
  EXPECT_EQ(canvas.Textes(),
            (std::vector<std::string>{"Texte 20,0 t20 c0 1.", "Texte 40,0 t20 c0 un",
                                      "Texte 20,20 t20 c0 2.", "Texte 40,20 t20 c0 deux",
                                      "Texte 20,40 t20 c0 3.", "Texte 40,40 t20 c0 trois",
                                      "Texte 20,60 t20 c0 1.", "Texte 40,60 t20 c0 quatre"}));
}

TEST(DessinTexteStyle, BoxAcrossALineBreakIsTwoOpenEndedParts) {
  TCanvasTexteEssai canvas;
  int32_t statut = 0;
  // "aa " ends at 30 and "bbbb " at 80, so "cccccc " wraps. On the second line it runs to 70 and
  // "dd" to 90, where the box closes.
  DessinerTexteStyleDansRect(canvas, {0, 0, 100, 100}, 0,
                             "aa " + Ouvre("R255") + "bbbb cccccc dd" + Ferme("R") + " ee", statut,
                             false, ".");
  std::vector<std::string> traits;
  for (const std::string& ligne : canvas.Journal)
    if (ligne.starts_with("Trait")) traits.push_back(ligne);
  EXPECT_EQ(traits, (std::vector<std::string>{
                        "Trait 30,0 30,20",                        // left edge, first line
                        "Trait 30,0 80,0", "Trait 30,20 80,20",    // around "bbbb "
                        "Trait 80,0 100,0", "Trait 80,20 100,20",  // to the right, no edge
                        "Trait 0,20 70,20", "Trait 0,40 70,40",    // second line, no left edge
                        "Trait 70,20 90,20 90,40 69,40",           // closed after "dd"
                    }));
}

TEST(DessinTexteStyle, CodesChangeLaterPiecesAndTheCanvasIsRestored) {
  TCanvasTexteEssai canvas;
  // A colour other than 0 shows that closing a colour code goes back to the canvas's own colour.
  canvas.Font.Couleur = 7;
  const TPolice avant = canvas.Font;
  int32_t statut = 0;
  // The unknown code "Q" and the unreadable colour "Cz" change nothing and are not drawn: "e"
  // keeps colour 7.
  DessinerTexteStyleDansRect(canvas, {0, 0, 300, 100}, 0,
                             "a " + Ouvre("B") + Ouvre("C255") + "b " + Ferme("C") + "c" +
                                 Ouvre("Q") + Ferme("B") + "d" + Ouvre("Cz") + "e",
                             statut, false, ".");
  EXPECT_EQ(canvas.Textes(),
            (std::vector<std::string>{"Texte 0,0 t20 c7 a ", "Texte 20,0 t20 B c255 b ",
                                      "Texte 40,0 t20 B c7 c", "Texte 50,0 t20 c7 d",
                                      "Texte 60,0 t20 c7 e"}));
  EXPECT_EQ(canvas.Font, avant);
  EXPECT_EQ(statut, 0);
}

}  // namespace
}  // namespace calvane
