#include <gtest/gtest.h>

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

}  // namespace
}  // namespace calvane
