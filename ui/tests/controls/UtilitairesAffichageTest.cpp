/*
 * Tests the static display helpers: resizing combos and buttons to their text, drawing gradients
 * and hatching, writing text on a canvas and shortening strings and paths. Drawing helpers paint
 * into small in-memory images whose pixels are then read back. Text widths depend on the installed
 * fonts, so the expected sizes are computed with QFontMetrics instead of being written as numbers,
 * except where the result has a fixed size.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include "ui/controls/UtilitairesAffichage.h"
#include "ui/skin/ConversionQt.h"
#include "ui/tests/ApplicationEssai.h"

namespace calvane {
namespace {

class UtilitairesAffichageTest : public testing::Test {
 protected:
  void SetUp() override { essai::AssurerApplication(); }
  static QFont Arial8() {
    QFont police("Arial");
    police.setPointSize(8);
    return police;
  }
};

TEST_F(UtilitairesAffichageTest, AnEmptyComboIsTwentyFiveWideAndAFilledOneItsWidestItemMore) {
  QComboBox combo;
  TQSRetaillageObjet::RetaillerComboFonctionContenu(&combo, true);
  EXPECT_EQ(combo.width(), 25);
  EXPECT_EQ(combo.height(), 20);
  // The flag asks for a bold font, which the call sets on the combo itself.
  EXPECT_TRUE(combo.font().bold());
  combo.addItems({"un", "un texte bien plus long", "moyen"});
  TQSRetaillageObjet::RetaillerComboFonctionContenu(&combo, false);
  // 25 is the fixed part, which is why the empty combo measured exactly that. The font is read
  // after the call, since the call may change it.
  EXPECT_EQ(combo.width(),
            QFontMetrics(combo.font()).horizontalAdvance("un texte bien plus long") + 25);
}

TEST_F(UtilitairesAffichageTest, AHouseButtonIsSeventyFiveByTwentySixAndOtherwiseItsBareText) {
  QWidget bouton;
  TQSRetaillageObjet::RetaillerBoutonPourTexte(&bouton, "Ok", true);
  EXPECT_EQ(bouton.size(), QSize(75, 26));
  TQSRetaillageObjet::RetaillerBoutonPourTexte(&bouton, "Ok", false);
  // The widget was given no font, yet the width matches Arial 8: the text is measured with that
  // font and not with the widget's own.
  EXPECT_EQ(bouton.width(), TQSRetaillageObjet::LargeurTexteSelonPolice(Arial8(), "Ok"));
}

TEST_F(UtilitairesAffichageTest, AGradientIgnoresTheRectanglesOrigin) {
  QImage image(200, 100, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    // The inner block ends the painter before the pixels are read.
    QPainter peintre(&image);
    const TColor couleurs[] = {clRed, clBlue};
    TQSDessinerObjet::DrawGradient(peintre, QRect(QPoint(10, 10), QPoint(109, 49)), true, couleurs);
  }
  EXPECT_GT(image.pixelColor(0, 0).red(), 240);
  // The corners (10, 10) and (109, 49) are inclusive, so the area is 100 by 40. Drawn from the
  // image's origin it ends at (99, 39); column 100 and row 40, checked next, stay white.
  EXPECT_GT(image.pixelColor(99, 39).blue(), 240);
  EXPECT_EQ(image.pixelColor(100, 20), QColor(Qt::white));
  EXPECT_EQ(image.pixelColor(50, 40), QColor(Qt::white));
}

TEST_F(UtilitairesAffichageTest, HatchingRowsStartWithGrowingRuns) {
  TImage32 image(12, 4, TImage32::PixelDeCouleur(clWhite));
  // An unusual brush is set so that the last check can tell whether the hatching put it back.
  image.Pinceau() = {clLime, TypeStylePinceau::Vide};
  TQSDessinerObjet::DessinerHachures(image, QRect(0, 0, 12, 4), 2, 1, clNavy);
  auto ligne = [&image](int AY) {
    std::string texte;
    for (int x = 0; x < image.Largeur(); ++x) texte += image.Couleur(x, AY) == clNavy ? '#' : '.';
    return texte;
  };
  // Two navy pixels and a gap of one make a period of 3. The rows start with runs of 1, 2 and 0
  // navy pixels, and row 3 repeats row 0.
  EXPECT_EQ(ligne(0), "#.##.##.##.#");
  EXPECT_EQ(ligne(1), "##.##.##.##.");
  EXPECT_EQ(ligne(2), ".##.##.##.##");
  EXPECT_EQ(ligne(3), "#.##.##.##.#");
  EXPECT_EQ(image.Pinceau(), (TPinceau{clLime, TypeStylePinceau::Vide}));
}

TEST_F(UtilitairesAffichageTest, AmpersandsAreDoubledAndShownAsTheyAre) {
  // Each ampersand is doubled by itself, so a pair that looks already escaped becomes four.
  EXPECT_EQ(TQSEcrireTexte::DoublerEperluette("R&D && co"), "R&&D &&&& co");
  EXPECT_EQ(DrapeauxTexteQt(DT_CENTER | DT_NOPREFIX) & Qt::TextShowMnemonic, 0);
}

TEST_F(UtilitairesAffichageTest, ACentredTextTooWideStartsThreePixelsIn) {
  QImage image(60, 20, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter peintre(&image);
    peintre.setFont(Arial8());
    peintre.setPen(Qt::black);
    // Plain centring would start such a long text left of the rectangle. It has to start at 10 + 3
    // instead, keeping its beginning readable.
    TQSEcrireTexte::AfficherChaineDansCanvas(peintre, QRect(10, 0, 30, 20), "Mmmmmmmmmmmmmmm",
                                             DT_CENTER | DT_VCENTER);
  }
  int premier = -1;
  // Searches column by column from the left for the first dark pixel; the threshold passes over
  // the pale edges of smoothed letters.
  for (int x = 0; x < image.width() && premier < 0; ++x)
    for (int y = 0; y < image.height(); ++y)
      if (image.pixelColor(x, y).lightness() < 128) {
        premier = x;
        break;
      }
  EXPECT_GE(premier, 13);
  // One pixel of tolerance, as a letter may leave a little blank space before its first stroke.
  EXPECT_LE(premier, 14);
}

TEST_F(UtilitairesAffichageTest, TruncateKeepsTheLongestHalvedPrefixOrNothing) {
  const QFontMetrics mesure(Arial8());
  QString texte = "Un texte bien trop long pour sa place";
  // The extra pixel is needed because the shortened text must be strictly narrower than the limit.
  const int limite = mesure.horizontalAdvance("Un texte bien...") + 1;
  TQSEcrireTexte::Truncate(texte, &mesure, limite, "...");
  EXPECT_TRUE(texte.endsWith("...")) << texte.toStdString();
  EXPECT_LT(mesure.horizontalAdvance(texte), limite);
  // Without its three dots, the result must be an exact beginning of the original text.
  EXPECT_TRUE(QString("Un texte bien trop long pour sa place").startsWith(texte.chopped(3)));
  QString court = "Court";
  TQSEcrireTexte::Truncate(court, &mesure, 1000, "...");
  EXPECT_EQ(court, "Court");
  QString rien = "Aucun prefixe";
  TQSEcrireTexte::Truncate(rien, &mesure, 1, "...");
  // When not even a shortened text fits, the string is left whole rather than emptied, so a caller
  // can still get back a text wider than its limit. Null metrics leave it alone too.
  EXPECT_EQ(rien, "Aucun prefixe");
  TQSEcrireTexte::Truncate(rien, nullptr, 1, "...");
  EXPECT_EQ(rien, "Aucun prefixe");
}

TEST_F(UtilitairesAffichageTest, ALongPathKeepsItsHeadAndDots) {
  const QFontMetrics mesure(Arial8());
  const QString chemin = "C:/Users/Name/Documents/Projects/file.txt";
  const int pleine = mesure.horizontalAdvance(chemin);
  // A path exactly as wide as the limit counts as fitting and comes back unchanged.
  EXPECT_EQ(TQSEcrireTexte::TruncatePath(chemin, &mesure, pleine), chemin);
  // just too narrow: the first cut already fits
  const QString premier = "C:/Users/Name/Docume.../Projects/file.txt";
  // The first cut puts the dots in place of the "nts" of "Documents". The length in characters is
  // the same, but dots are narrower than those letters.
  EXPECT_EQ(TQSEcrireTexte::TruncatePath(chemin, &mesure, mesure.horizontalAdvance(premier) + 1),
            premier);
  const int limite = mesure.horizontalAdvance("C:/.../file.txt") + 2;
  const QString court = TQSEcrireTexte::TruncatePath(chemin, &mesure, limite);
  // For a tighter limit the exact cut depends on the font, so the test checks just the kept head,
  // the dots and the width.
  EXPECT_TRUE(court.startsWith("C:/")) << court.toStdString();
  EXPECT_TRUE(court.contains("...")) << court.toStdString();
  EXPECT_LT(mesure.horizontalAdvance(court), limite);
  EXPECT_EQ(TQSEcrireTexte::TruncatePath(chemin, nullptr, 10), chemin);
}

}  // namespace
}  // namespace calvane
