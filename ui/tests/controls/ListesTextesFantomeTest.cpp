#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "ui/controls/EcritureTexte.h"
#include "ui/controls/Fantome.h"
#include "ui/controls/ListeChainee.h"
#include "ui/controls/UtilitairesAffichage.h"
#include "ui/tests/ApplicationEssai.h"

namespace calvane {
namespace {

TEST(ListeChaineeTest, InsertsExtractsAndFindsPositions) {
  TListeChainee* liste = CreerListeChainee();
  TMaillon* un = CreerMaillon();
  InsererMaillon(un, 1, liste);
  EXPECT_EQ(liste->Premier, un);
  EXPECT_EQ(liste->Dernier, un);
  TMaillon* deux = CreerMaillon();
  InsererMaillon(deux, 2, liste);
  TMaillon* fin = CreerMaillon();
  InsererMaillon(fin, 5, liste);  // past the end: appended
  EXPECT_EQ(liste->Dernier, fin);
  TMaillon* milieu = CreerMaillon();
  InsererMaillon(milieu, 2, liste);
  EXPECT_EQ(PositionMaillon(milieu, liste), 2);
  EXPECT_EQ(PositionMaillon(deux, liste), 3);
  EXPECT_EQ(NombreMaillons(liste), 4);
  EXPECT_EQ(MaillonA(0, liste), un);
  EXPECT_EQ(ExtraireMaillon(5, liste), nullptr);
  EXPECT_EQ(NombreMaillons(liste), 4);
  EXPECT_EQ(ExtraireMaillon(1, liste), un);
  EXPECT_EQ(liste->Premier, milieu);
  EXPECT_EQ(milieu->Precedent, nullptr);
  TListeChainee* autre = CreerListeChainee();
  InsererMaillon(un, 1, autre);
  EXPECT_EQ(PositionMaillon(un, liste), 0);
  DetacherMaillon(un, liste);  // not in it: nothing
  EXPECT_EQ(autre->Premier, un);
  LibererMaillon(fin, liste);
  EXPECT_EQ(liste->Dernier, deux);
  LibererListeChainee(liste);
  LibererListeChainee(autre);
  EXPECT_EQ(liste, nullptr);
}

class TexteFantomeTest : public testing::Test {
 protected:
  void SetUp() override { essai::AssurerApplication(); }
};

TEST_F(TexteFantomeTest, ACentredTextTooWideStartsThreePixelsInOnOneLine) {
  QImage image(80, 40, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter peintre(&image);
    QFont police("Arial");
    police.setPointSize(8);
    peintre.setFont(police);
    EcrireTexteDansRect(peintre, QRect(10, 0, 30, 40), "Mmmmmmmmmmmmmm Mmmmmm",
                        DT_CENTER | DT_VCENTER);
  }
  int premier = -1, lignes = 0;
  for (int x = 0; x < image.width() && premier < 0; ++x)
    for (int y = 0; y < image.height(); ++y)
      if (image.pixelColor(x, y).lightness() < 128) {
        premier = x;
        break;
      }
  for (int y = 0; y < image.height(); ++y) {
    bool encre = false;
    for (int x = 0; x < image.width(); ++x) encre |= image.pixelColor(x, y).lightness() < 128;
    lignes += encre;
  }
  EXPECT_GE(premier, 13);
  EXPECT_LE(premier, 14);
  EXPECT_LT(lignes, 15);  // one line of an 8-point font
}

TEST_F(TexteFantomeTest, ADisabledTextIsEmbossed) {
  QImage image(120, 40, QImage::Format_RGB32);
  {
    QPainter peintre(&image);
    peintre.setBrush(QColor(128, 128, 128));
    QFont police("Arial");
    police.setPointSize(14);
    police.setStyleStrategy(QFont::NoAntialias);
    peintre.setFont(police);
    EcrireTexteCentreMultiligne(peintre, image.rect(), "I", false);
  }
  const QColor sombre = QApplication::palette().color(QPalette::Dark);
  const QColor clair = QApplication::palette().color(QPalette::Light);
  bool copieClaire = false;
  for (int y = 1; y < image.height(); ++y)
    for (int x = 1; x < image.width(); ++x)
      copieClaire |= image.pixel(x - 1, y - 1) == sombre.rgb() && image.pixel(x, y) == clair.rgb();
  EXPECT_TRUE(copieClaire);
}

TEST_F(TexteFantomeTest, TheWaitKeepsWindowsRepainting) {
  int peintures = 0;
  class TCompteur : public QWidget {
   public:
    explicit TCompteur(int& APeintures) : FPeintures(APeintures) {}

   protected:
    void paintEvent(QPaintEvent*) override { ++FPeintures; }

   private:
    int& FPeintures;
  } fenetre(peintures);
  fenetre.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
  const int avant = peintures;
  QTimer::singleShot(100, &fenetre, [&fenetre] { fenetre.update(); });
  QElapsedTimer ecoule;
  ecoule.start();
  AttendreEnTraitantMessages(500);
  EXPECT_GE(ecoule.elapsed(), 500);
  EXPECT_GT(peintures, avant);
}

TEST_F(TexteFantomeTest, ABalloonNearTheRightEdgeFlipsLeftWithItsTailRight) {
  TFantome fantome;
  fantome.ModeBulle = true;
  fantome.AvecPointe = true;
  fantome.Caption = "Une information";
  const QRect ecran = QGuiApplication::primaryScreen()->geometry();
  const QPoint point(ecran.right() - 20, ecran.top() + 100);
  PositionnerFantome(&fantome, point, true);
  EXPECT_TRUE(fantome.PointeADroite);
  EXPECT_EQ(fantome.x() + fantome.width(), point.x());
  PositionnerFantome(&fantome, QPoint(ecran.left() + 50, ecran.top() + 100), true);
  EXPECT_FALSE(fantome.PointeADroite);
  fantome.resize(60, 10);
  fantome.ConstruireRegion();
  EXPECT_EQ(fantome.RayonRegion(), 10);
  fantome.resize(60, 30);
  fantome.ConstruireRegion();
  EXPECT_EQ(fantome.RayonRegion(), 16);
}

// The balloon's outline is one pixel along the edge of its rounded region: the rows where the
// corners round off keep the balloon's colour inside that pixel.
TEST_F(TexteFantomeTest, ABalloonIsOutlinedByOnePixelAlongItsRegion) {
  for (const bool pointe : {false, true}) {
    TFantome fantome;
    fantome.ModeBulle = true;
    fantome.AvecPointe = pointe;
    fantome.Couleur = QColor(0xFF, 0xFF, 0xE1);
    // Blank but of some width, so that no glyph covers the pixels looked at.
    fantome.Caption = QString(24, QChar(0x00A0));
    fantome.resize(120, 40);
    const QImage image = fantome.grab().toImage();
    const QRegion region = fantome.mask();
    ASSERT_FALSE(region.isEmpty());
    const int milieu = image.width() / 2;
    // Down the middle column: black on the region's first row, the balloon below it.
    int haut = 0;
    while (haut < image.height() && !region.contains(QPoint(milieu, haut))) ++haut;
    ASSERT_LT(haut + 8, image.height()) << "tail " << pointe;
    EXPECT_EQ(image.pixelColor(milieu, haut), QColor(Qt::black)) << "tail " << pointe;
    for (int y = haut + 1; y < haut + 8; ++y)
      EXPECT_EQ(image.pixelColor(milieu, y), fantome.Couleur) << "tail " << pointe << ", y " << y;
    // Where a corner rounds off, the row keeps the balloon's colour between its two ends.
    int gauche = 0;
    while (gauche < milieu && !region.contains(QPoint(gauche, haut + 2))) ++gauche;
    ASSERT_LT(gauche + 3, milieu) << "tail " << pointe;
    EXPECT_EQ(image.pixelColor(gauche, haut + 2), QColor(Qt::black)) << "tail " << pointe;
    EXPECT_EQ(image.pixelColor(gauche + 3, haut + 2), fantome.Couleur) << "tail " << pointe;
  }
}

TEST_F(TexteFantomeTest, TheGhostIsRedOutsideTheListAndYellowInside) {
  TFantome* fantome = new TFantome();
  fantome->Caption = "3 lignes";
  ColorerFantome(fantome, QPoint(200, 200), QPoint(500, 10), 100, 300);
  EXPECT_EQ(fantome->Couleur, QColor(Qt::red));
  EXPECT_EQ(fantome->CouleurTexte, QColor(Qt::white));
  fantome->show();
  essai::GarderCapture(fantome, "Fantome_dehors");
  ColorerFantome(fantome, QPoint(200, 200), QPoint(50, 10), 100, 300);
  EXPECT_EQ(fantome->Couleur, QColor(Qt::yellow));
  EXPECT_EQ(fantome->CouleurTexte, QColor(Qt::black));
  EXPECT_EQ(fantome->width(), QFontMetrics(fantome->font()).horizontalAdvance("3 lignes") + 10);
  essai::GarderCapture(fantome, "Fantome_dedans");
  LibererFantome(fantome);
  EXPECT_EQ(fantome, nullptr);
}

}  // namespace
}  // namespace calvane
