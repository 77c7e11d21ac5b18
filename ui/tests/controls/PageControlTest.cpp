#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <memory>

#include "shared/images/JeuxCouleurs.h"
#include "ui/controls/QSbsSkinTabs.h"
#include "ui/skin/ConversionQt.h"
#include "ui/skin/QSbsSkinData.h"
#include "ui/tests/ApplicationEssai.h"

namespace calvane {
namespace {

class PageControlTest : public testing::Test {
 protected:
  void SetUp() override {
    essai::AssurerApplication();
    FSkin.SetSkinJeuxCouleurs(JeuxCouleursNommes()[6]);
    FPages = std::make_unique<TQSbsSkinPageControl>();
    QFont police = FPages->font();
    police.setStyleStrategy(QFont::NoAntialias);
    FPages->setFont(police);
    FPages->resize(600, 200);
    for (const char* titre : {"Préfixes d'URL réservés", "Liaisons avec les certificats",
                              "Proxy HTTP", "Services Windows"})
      FPages->AjouterPage(titre);
    FPages->SetQSSkinData(&FSkin);
    // A hidden widget is told its new size only once shown.
    FPages->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(FPages.get()));
  }
  // Whether a pixel of that colour lies in the tab.
  bool Contient(int AOnglet, TColor ACouleur) {
    const QImage image = FPages->grab().toImage();
    const QRect onglet = FPages->RectOnglet(AOnglet);
    for (int y = onglet.top(); y <= onglet.bottom(); ++y)
      for (int x = onglet.left(); x <= onglet.right(); ++x)
        if (image.pixel(x, y) == QCouleur(ACouleur).rgb()) return true;
    return false;
  }
  TQSbsSkinData FSkin;
  std::unique_ptr<TQSbsSkinPageControl> FPages;
};

TEST_F(PageControlTest, FittingTabsHaveNoArrowsAndTwoThatDoNotFitGiveAMaximumOfTwo) {
  EXPECT_EQ(FPages->Fleches(), nullptr);
  const int fin = FPages->RectOnglet(1).right() + 1;
  FPages->resize(fin + 5, 200);
  ASSERT_NE(FPages->Fleches(), nullptr);
  EXPECT_EQ(FPages->Fleches()->Maximum, 2);
  FPages->resize(600, 200);
  EXPECT_EQ(FPages->Fleches(), nullptr);
}

TEST_F(PageControlTest, OwnTabsAreInTheSkinsColoursAndQtsOtherwise) {
  essai::GarderCapture(FPages.get(), "PageControl_normal");
  EXPECT_TRUE(Contient(1, FPages->CouleurOnglet()));
  EXPECT_TRUE(Contient(0, FPages->CouleurBordure()));
  FPages->QSMode = false;
  EXPECT_FALSE(Contient(1, FPages->CouleurOnglet()));
  essai::GarderCapture(FPages.get(), "PageControl_qt");
}

// Without skin data the tabs keep their own colours: face for a plain tab, a light blue-grey
// for the hot tab and the selected one, a darker blue-grey for the selected one with focus.
TEST(PageControlSansSkin, TabsWithoutSkinTakeTheirOwnBlueGreys) {
  essai::AssurerApplication();
  TQSbsSkinPageControl pages;
  pages.resize(600, 200);
  for (const char* titre : {"Proxy HTTP", "Services Windows", "Liaisons"}) pages.AjouterPage(titre);
  pages.setFocusPolicy(Qt::NoFocus);  // shown, it would take the focus at once
  pages.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&pages));
  QMouseEvent survol(QEvent::MouseMove, QPointF(pages.RectOnglet(2).center()),
                     QPointF(pages.mapToGlobal(pages.RectOnglet(2).center())), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&pages, &survol);
  ASSERT_EQ(pages.OngletSurvole(), 2);
  auto fond = [&pages](int AOnglet) {
    return CouleurDe(
        pages.grab().toImage().pixelColor(pages.RectOnglet(AOnglet).topLeft() + QPoint(1, 1)));
  };
  const struct {
    int Onglet;
    TColor Attendue;
  } cas[] = {{0, 0xD2BDB6}, {1, 0xF0F0F0}, {2, 0xD2BDB6}};
  for (const auto& [onglet, attendue] : cas) EXPECT_EQ(fond(onglet), attendue) << "tab " << onglet;
  pages.setFocusPolicy(Qt::StrongFocus);
  pages.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&pages));
  pages.setFocus();
  ASSERT_TRUE(pages.hasFocus());
  EXPECT_EQ(fond(0), TColor{0xB59385});
}

TEST_F(PageControlTest, ADisabledSheetsTabTextTakesTheInactiveColours) {
  FPages->SetActivePageIndex(2);
  auto* page = FPages->findChildren<TQSbsSkinTabSheet*>()[1];
  page->setEnabled(false);
  EXPECT_TRUE(Contient(1, FPages->CouleurTexteInactif()));
  FPages->SetActivePageIndex(1);
  EXPECT_TRUE(Contient(1, FPages->CouleurTexteInactifActif()));
  essai::GarderCapture(FPages.get(), "PageControl_inactif");
}

TEST_F(PageControlTest, SelectingByProgramClearsTheHotTab) {
  QTest::mouseMove(FPages.get(), FPages->RectOnglet(1).center());
  ASSERT_TRUE(QTest::qWaitFor([this] { return FPages->OngletSurvole() == 1; }, 5000));
  essai::GarderCapture(FPages.get(), "PageControl_survole");
  FPages->SetActivePageIndex(3);
  EXPECT_EQ(FPages->OngletSurvole(), -1);
  EXPECT_EQ(FPages->ActivePageIndex(), 3);
}

TEST_F(PageControlTest, ASheetKeepsRoomForTheFrame) {
  auto* page = FPages->findChildren<TQSbsSkinTabSheet*>()[0];
  EXPECT_EQ(page->BorderWidth(), 5);
  page->SetBorderWidth(0);
  EXPECT_EQ(page->BorderWidth(), 3);  // 2 + round(2 × 0.3)
}

TEST_F(PageControlTest, TabsStandOnTheirSideAndThePagesBesideThem) {
  struct Cas {
    TTabPosition Position;
    const char* Nom;
  };
  const Cas cas[] = {{TTabPosition::tpTop, "haut"},
                     {TTabPosition::tpBottom, "bas"},
                     {TTabPosition::tpLeft, "gauche"},
                     {TTabPosition::tpRight, "droite"}};
  FPages->resize(600, 400);
  const QRect enHaut = FPages->RectOnglet(1);
  auto* page = FPages->findChildren<TQSbsSkinTabSheet*>()[0];
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    FPages->SetTabPosition(c.Position);
    const QRect onglet = FPages->RectOnglet(1);
    const QRect pages = page->geometry();
    const int bande = FPages->HauteurOnglets();
    // The tab keeps its length along the strip, turned on the left and the right.
    const bool vertical = c.Position == TTabPosition::tpLeft || c.Position == TTabPosition::tpRight;
    EXPECT_EQ(vertical ? onglet.height() : onglet.width(), enHaut.width());
    EXPECT_EQ(vertical ? onglet.width() : onglet.height(), bande);
    switch (c.Position) {
      case TTabPosition::tpTop:
        EXPECT_EQ(onglet.top(), 0);
        EXPECT_GE(pages.top(), bande);
        break;
      case TTabPosition::tpBottom:
        EXPECT_EQ(onglet.bottom(), FPages->height() - 1);
        EXPECT_LE(pages.bottom(), FPages->height() - bande);
        break;
      case TTabPosition::tpLeft:
        EXPECT_EQ(onglet.left(), 0);
        EXPECT_GE(pages.left(), bande);
        break;
      case TTabPosition::tpRight:
        EXPECT_EQ(onglet.right(), FPages->width() - 1);
        EXPECT_LE(pages.right(), FPages->width() - bande);
        break;
    }
    // The tab is painted where it is hit.
    EXPECT_TRUE(Contient(1, FPages->CouleurOnglet()));
    EXPECT_FALSE(onglet.intersects(pages));
    QTest::mouseClick(FPages.get(), Qt::LeftButton, {}, onglet.center());
    EXPECT_EQ(FPages->ActivePageIndex(), 1);
    FPages->SetActivePageIndex(0);
    essai::GarderCapture(FPages.get(), QString("PageControl_") + c.Nom);
  }
}

TEST_F(PageControlTest, ATabsPictureLengthensItAndIsGreyedWithItsSheet) {
  const int premier = FPages->RectOnglet(0).width(), avant = FPages->RectOnglet(1).width();
  QPixmap image(12, 12);
  image.fill(Qt::red);
  FPages->SetImages({QPixmap(), image});
  EXPECT_EQ(FPages->RectOnglet(0).width(), premier);
  EXPECT_EQ(FPages->RectOnglet(1).width(), avant + 12 + 4);
  const auto rouge = [this] {
    const QImage vue = FPages->grab().toImage();
    const QRect onglet = FPages->RectOnglet(1);
    for (int y = onglet.top(); y <= onglet.bottom(); ++y)
      for (int x = onglet.left(); x <= onglet.right(); ++x)
        if (vue.pixel(x, y) == QColor(Qt::red).rgb()) return true;
    return false;
  };
  EXPECT_TRUE(rouge());
  essai::GarderCapture(FPages.get(), "PageControl_image");
  FPages->findChildren<TQSbsSkinTabSheet*>()[1]->setEnabled(false);
  EXPECT_FALSE(rouge());
}

}  // namespace
}  // namespace calvane
