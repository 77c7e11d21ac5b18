/*
 * Checks a button whose picture holds six looks side by side, each a sixth of its width. The test
 * picture gives every look its own colour, so one pixel of the button's current image tells which
 * look is in use: 0 at rest, 1 disabled, 2 pressed and 3 latched down. Buttons built by the
 * fixture are children of its window and are deleted with it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <memory>

#include "ui/controls/QSFlatBoutonImage.h"
#include "ui/skin/ConversionQt.h"
#include "ui/tests/ApplicationEssai.h"

namespace calvane {
namespace {

// The six looks, one colour each.
constexpr TColor KLooks[6] = {0x101010, 0x202020, 0x303030, 0x404040, 0x505050, 0x606060};

// With a look width of 20 the picture is 120 wide, and look 3 covers columns 60 to 79.
TImage32 Bande(int ALargeurLook, int AHauteur, uint8_t AAlpha = 0xFF) {
  TImage32 image(ALargeurLook * 6, AHauteur);
  for (int look = 0; look < 6; ++look)
    for (int y = 0; y < AHauteur; ++y)
      for (int x = 0; x < ALargeurLook; ++x)
        image.SetPixel(look * ALargeurLook + x, y, TImage32::PixelDeCouleur(KLooks[look], AAlpha));
  return image;
}

class FlatBoutonImageTest : public testing::Test {
 protected:
  void SetUp() override {
    essai::AssurerApplication();
    FFenetre = std::make_unique<QWidget>();
    FFenetre->resize(200, 60);
  }
  // AX keeps the buttons apart, so a click reaches the intended one.
  TQSFlatBoutonImage* Bouton(int AX) {
    auto* bouton = new TQSFlatBoutonImage(FFenetre.get());
    bouton->move(AX, 10);
    bouton->SetImage(Bande(20, 20), false);
    return bouton;
  }
  static TColor Look(TQSFlatBoutonImage* ABouton) {
    return CouleurDe(ABouton->ImageEtat().pixelColor(5, 5));
  }
  std::unique_ptr<QWidget> FFenetre;
};

TEST_F(FlatBoutonImageTest, ASixLookPictureGivesTheSizeAndEachLookItsPart) {
  TQSFlatBoutonImage* bouton = Bouton(10);
  // The button takes the size of one look, 120 / 6 = 20 wide, not that of the whole picture.
  EXPECT_EQ(bouton->size(), QSize(20, 20));
  EXPECT_EQ(Look(bouton), KLooks[0]);
  bouton->setEnabled(false);
  EXPECT_EQ(Look(bouton), KLooks[1]);
  // The group has to be set before SetDown, which has no effect on a button without one.
  bouton->GroupIndex = 1;
  bouton->SetDown(true);
  EXPECT_EQ(Look(bouton), KLooks[1]);  // disabled wins
  bouton->setEnabled(true);
  EXPECT_EQ(Look(bouton), KLooks[3]);
  TQSFlatBoutonImage etroit(FFenetre.get());
  etroit.SetImage(TImage32(5, 4, 0xFF000000u), false);
  // 5 / 6 is 0 in whole numbers, so the width is raised to 1.
  EXPECT_EQ(etroit.size(), QSize(1, 4));
}

TEST_F(FlatBoutonImageTest, AGroupKeepsOneDownAndAButtonWithoutGroupNeverLatches) {
  TQSFlatBoutonImage* un = Bouton(10);
  TQSFlatBoutonImage* deux = Bouton(40);
  TQSFlatBoutonImage* trois = Bouton(70);
  for (TQSFlatBoutonImage* bouton : {un, deux, trois}) bouton->GroupIndex = 1;
  FFenetre->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(FFenetre.get()));
  QTest::mouseClick(un, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_TRUE(un->Down());
  QTest::mouseClick(deux, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_TRUE(deux->Down());
  EXPECT_FALSE(un->Down());
  EXPECT_FALSE(trois->Down());
  // Clicking the button that is already down doesn't release it, so the group keeps its choice.
  QTest::mouseClick(deux, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_TRUE(deux->Down());
  essai::GarderCapture(deux, "FlatBouton_bas");
  TQSFlatBoutonImage seul(FFenetre.get());
  seul.SetDown(true);
  EXPECT_FALSE(seul.Down());
}

TEST_F(FlatBoutonImageTest, PressedThenLeftKeepsThePressedLookUntilRelease) {
  TQSFlatBoutonImage* bouton = Bouton(10);
  FFenetre->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(FFenetre.get()));
  QTest::mousePress(bouton, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(Look(bouton), KLooks[2]);
  essai::GarderCapture(bouton, "FlatBouton_enfonce");
  // The Leave event is sent directly, so the result doesn't depend on where the real pointer is.
  QEvent depart(QEvent::Leave);
  QApplication::sendEvent(bouton, &depart);
  EXPECT_EQ(Look(bouton), KLooks[2]);
  // The release falls outside the 20 by 20 button, which goes back to the resting look.
  QTest::mouseRelease(bouton, Qt::LeftButton, {}, QPoint(50, 50));
  EXPECT_EQ(Look(bouton), KLooks[0]);
}

TEST_F(FlatBoutonImageTest, APngKeepsItsAlphaPerLook) {
  TQSFlatBoutonImage bouton(FFenetre.get());
  bouton.SetImage(Bande(10, 10, 0x40), true);
  // The alpha of 0x40 has to come through unchanged, along with the look's colour.
  EXPECT_EQ(bouton.ImageEtat().pixelColor(3, 3).alpha(), 0x40);
  EXPECT_EQ(CouleurDe(bouton.ImageEtat().pixelColor(3, 3)), KLooks[0]);
}

// Where a look reaches past its picture (a picture narrower than six looks, a button made
// taller than its picture), the PNG look shows nothing there rather than whatever memory held.
TEST_F(FlatBoutonImageTest, APngLookShowsNothingPastItsPicture) {
  TQSFlatBoutonImage etroit(FFenetre.get());
  etroit.GroupIndex = 1;
  etroit.SetImage(TImage32(2, 4, 0xFF000000u), true);
  ASSERT_EQ(etroit.size(), QSize(1, 4));
  etroit.SetDown(true);  // look 3 starts at x = 3, past the picture's two columns
  EXPECT_EQ(etroit.ImageEtat().pixelColor(0, 1).alpha(), 0);
  TQSFlatBoutonImage haut(FFenetre.get());
  haut.SetImage(Bande(20, 20), true);
  haut.resize(20, 30);
  // Disabled selects look 1. The picture fills rows 0 to 19 of the 30, so row 5 shows its colour
  // and row 25 is transparent.
  haut.setEnabled(false);
  ASSERT_EQ(haut.ImageEtat().height(), 30);
  EXPECT_EQ(CouleurDe(haut.ImageEtat().pixelColor(5, 5)), KLooks[1]);
  EXPECT_EQ(haut.ImageEtat().pixelColor(5, 25).alpha(), 0);
}

}  // namespace
}  // namespace calvane
