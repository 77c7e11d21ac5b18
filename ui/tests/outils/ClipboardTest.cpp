/*
 * Checks screen captures, picture exchange through the clipboard, and the saving of a window's
 * placement. The clipboard is shared by the tests, so each one that uses it first clears it or
 * puts a known text there; a refused call is then recognised by that text still being present.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include "ui/outils/QSClipboard.h"
#include "ui/outils/Registre.h"
#include "ui/skin/ConversionQt.h"
#include "ui/tests/ApplicationEssai.h"

namespace calvane {
namespace {

TEST(ClipboardTest, AnEmptyRectangleCapturesTheWholeVirtualDesktop) {
  essai::AssurerApplication();
  // Emptied so that an image left by an earlier test cannot pass for the capture.
  QApplication::clipboard()->clear();
  ASSERT_TRUE(TQSClipboard::CaptureEcran(QRect(0, 0, 0, 0)));
  // The virtual geometry spans the screens of the desktop, not just the primary one.
  const QSize bureau = QGuiApplication::primaryScreen()->virtualGeometry().size();
  EXPECT_EQ(QApplication::clipboard()->image().size(), bureau);
  ASSERT_TRUE(TQSClipboard::CaptureEcran(QRect(10, 20, 30, 40)));
  EXPECT_EQ(QApplication::clipboard()->image().size(), QSize(30, 40));
}

TEST(ClipboardTest, AFormIsCapturedWithItsFrameAndAControlIsNot) {
  essai::AssurerApplication();
  QWidget forme;
  forme.setGeometry(50, 60, 120, 80);
  // A child widget is not a window, so it has no frame to capture and is refused.
  auto* controle = new QWidget(&forme);
  forme.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&forme));
  // A marker: were a refused capture to touch the clipboard, this text would be lost.
  QApplication::clipboard()->setText("garde");
  EXPECT_FALSE(TQSClipboard::CaptureEcranForm(controle));
  EXPECT_FALSE(TQSClipboard::CaptureEcranForm(nullptr));
  EXPECT_EQ(QApplication::clipboard()->text(), "garde");
  ASSERT_TRUE(TQSClipboard::CaptureEcranForm(&forme));
  EXPECT_EQ(QApplication::clipboard()->image().size(), forme.frameGeometry().size());
}

TEST(ClipboardTest, PicturesGoToAndComeFromTheClipboardAndNullLeavesItAlone) {
  essai::AssurerApplication();
  QApplication::clipboard()->setText("texte seul");
  // Text alone holds no picture, so nothing is created.
  EXPECT_EQ(TQSClipboard::CreateGraphicFromClipboard(TypeClasseGraphique::Bitmap), nullptr);
  EXPECT_FALSE(TQSClipboard::CopyGraphicToClipboard(nullptr));
  EXPECT_EQ(QApplication::clipboard()->text(), "texte seul");
  QImage image(3, 2, QImage::Format_ARGB32);
  image.fill(QColor(10, 200, 30));
  TGraphique graphique;
  graphique.Image = Image32De(image);
  ASSERT_TRUE(TQSClipboard::CopyGraphicToClipboard(&graphique));
  // The class asked for decides the class of the result, whatever was copied.
  const auto relu = TQSClipboard::CreateGraphicFromClipboard(TypeClasseGraphique::Png);
  ASSERT_NE(relu, nullptr);
  EXPECT_EQ(relu->Classe, TypeClasseGraphique::Png);
  EXPECT_EQ(QImageDe(relu->Image).size(), QSize(3, 2));
  // The last pixel of a 3 by 2 image, which proves the far corner came through.
  EXPECT_EQ(QImageDe(relu->Image).pixelColor(2, 1), QColor(10, 200, 30));
}

TEST(RegistreTest, NoPlacementIsKeptSoTheFormStaysWhereItsSettingsPutIt) {
  essai::AssurerApplication();
  QWidget forme;
  forme.setGeometry(40, 50, 200, 100);
  SauverPlacementFenetre(&forme, {"Options"}, "Liste");
  // Moved after saving, so a restored placement would be visible as a return to 40, 50.
  forme.setGeometry(70, 80, 300, 150);
  EXPECT_FALSE(RestaurerPlacementFenetre(&forme, TPosition::poScreenCenter, {"Options"}, "Liste"));
  EXPECT_EQ(forme.geometry(), QRect(70, 80, 300, 150));
}

}  // namespace
}  // namespace calvane
