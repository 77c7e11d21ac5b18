/*
 * Checks a group box whose title is a check box and a bulleted title with an underline, both plain
 * and with a skin applied. Expected heights are worked out from the metrics of the control's own
 * font, so they hold whichever font the machine substitutes, and expected shades are read from the
 * colour set handed to the skin. Painting is checked by grabbing the widget and reading single
 * pixels. The controls receive the skin by address, so each test declares it before the control,
 * which makes it the last of the two to be destroyed.
 */
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QTest>

#include "ui/controls/QSCheckBoxGroupBox.h"
#include "ui/controls/QSPuceTitre.h"
#include "ui/controls/QSSkinCheckBoxGroupBox.h"
#include "ui/skin/ConversionQt.h"
#include "ui/skin/QSbsSkinData.h"
#include "ui/tests/ApplicationEssai.h"

namespace calvane {
namespace {

// A size in pixels gives the same text height whatever the screen's resolution, which a size in
// points would not.
QFont PoliceDePixels(int APixels) {
  QFont police(QStringLiteral("Arial"));
  police.setPixelSize(APixels);
  return police;
}

TEST(CaseTitreEtPuceTest, TheTitleLineIsAtLeastAsHighAsTheSquare) {
  essai::AssurerApplication();
  for (const int pixels : {5, 8, 14, 20}) {
    TQSCustomCheckBoxGroupBox boite;
    boite.setFont(PoliceDePixels(pixels));
    const int texte = QFontMetrics(boite.font()).height();
    const int attendu = std::max(TQSCustomCheckBoxGroupBox::KTailleCase, texte);
    EXPECT_EQ(boite.HauteurTitre(), attendu) << pixels;
    // The contents begin below both the border and the title line, so a taller title pushes the
    // children down. Only setFont is called, so the font change alone has to update the margin.
    EXPECT_EQ(boite.contentsMargins().top(), boite.BorderWidth() + attendu) << pixels;
  }
}

TEST(CaseTitreEtPuceTest, AClickOnTheTitleTicksTheBoxAndRunsOnCBClickOnce) {
  essai::AssurerApplication();
  TQSCustomCheckBoxGroupBox boite;
  boite.SetCaption(QStringLiteral("Mises à jour automatiques"));
  boite.resize(250, 100);
  boite.show();
  int clics = 0;
  // OnCBClick() gives access to the stored handler itself, so it can be assigned through the call.
  boite.OnCBClick() = [&](QObject*) { ++clics; };
  QTest::mouseClick(boite.CaseACocher(), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(clics, 1);
  EXPECT_TRUE(boite.CBChecked());
  // This setter changes the state without running the handler: the box is unticked and the count
  // stays at 1.
  boite.SetCBCheckedSansClic(false);
  EXPECT_EQ(clics, 1);
  EXPECT_FALSE(boite.CBChecked());
  EXPECT_EQ(boite.Caption(), QStringLiteral("Mises à jour automatiques"));
  essai::GarderCapture(&boite, QStringLiteral("GroupeCaseTitre"));
}

TEST(CaseTitreEtPuceTest, ATitleBulletFollowsTheTextOrTheBulletPlusThree) {
  essai::AssurerApplication();
  for (const int pixels : {4, 10, 16}) {
    TQSSkinPuceTitre titre;
    titre.setFont(PoliceDePixels(pixels));
    const int texte = QFontMetrics(titre.font()).height();
    // The bullet counts for 8 pixels: a text 5 high gives 8 + 3 = 11, a text 18 high gives 18 + 3
    // = 21.
    EXPECT_EQ(titre.height(), std::max(texte, 8) + 3) << pixels;
  }
  TQSSkinPuceTitre fixe;
  // Automatic height goes off before the resize; otherwise the font change below would replace the
  // 40 with a height taken from the text.
  fixe.SetVertAutoSize(false);
  fixe.resize(200, 40);
  fixe.setFont(PoliceDePixels(10));
  EXPECT_EQ(fixe.height(), 40);
  fixe.SetCaption(QStringLiteral("Serveur d'envoi"));
  fixe.resize(200, 20);
  essai::GarderCapture(&fixe, QStringLiteral("PuceTitre"));
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

TEST(CaseTitreEtPuceTest, TheSkinnedTitleBoxTakesTheSkinsShadesAndFontOne) {
  essai::AssurerApplication();
  const TJeuxCouleurs& jeu = JeuxCouleursNommes()[6];
  TQSbsSkinData skin;
  skin.SetSkinJeuxCouleurs(jeu);
  // The reference leads into the skin, so the lines below edit its font 1 directly. They have to
  // come before the skin is given to the box.
  TPoliceSkin& police = skin.Police(1);
  police.Police = QFont(QStringLiteral("Liberation Serif"));
  police.Police.setPointSize(11);
  police.Police.setBold(true);
  police.Couleur = clNavy;
  TQSSkinCheckBoxGroupBox boite;
  boite.SetCaption(QStringLiteral("Adresses IP"));
  boite.resize(220, 90);
  // Font 1 even when the skin's fonts are not asked for.
  boite.SetUseSkinFont(false);
  boite.SetQSSkinData(&skin);
  EXPECT_EQ(boite.Couleur(), jeu.CouleurLight);
  EXPECT_EQ(boite.CaseACocher()->CouleurCoche(), jeu.CouleurFoncee);
  EXPECT_EQ(boite.CaseACocher()->CouleurEnfonce(), jeu.CouleurMoyen1);
  EXPECT_EQ(boite.CaseACocher()->Couleur(), jeu.CouleurLight);
  EXPECT_EQ(boite.GetCouleurBordure()->GetCouleur(true), jeu.CouleurMoyen1);
  EXPECT_EQ(boite.font().family(), QStringLiteral("Liberation Serif"));
  EXPECT_EQ(boite.font().pointSize(), 11);
  EXPECT_TRUE(boite.font().bold());
  EXPECT_EQ(boite.palette().color(QPalette::WindowText), QCouleur(clNavy));
  // The title line follows the new font.
  EXPECT_EQ(boite.HauteurTitre(),
            std::max(TQSCustomCheckBoxGroupBox::KTailleCase, QFontMetrics(boite.font()).height()));
  const QImage image = boite.grab().toImage();
  essai::GarderCapture(&boite, QStringLiteral("GroupeCaseTitreSkin"));
  // The point lies halfway across and well below the title line, so it reads the fill and not the
  // frame or the caption.
  EXPECT_EQ(image.pixelColor(110, 70), QCouleur(jeu.CouleurLight));
}

TEST(CaseTitreEtPuceTest, ASkinFontAlreadyInPlaceChangesNothing) {
  essai::AssurerApplication();
  TQSbsSkinData skin;
  skin.SetSkinJeuxCouleurs(JeuxCouleursNommes()[2]);
  TQSSkinCheckBoxGroupBox boite;
  // The skin's font is made equal to the one the box already has, so applying the skin has no font
  // to change.
  skin.Police(1).Police = boite.font();
  skin.Police(1).Couleur = clBlack;
  int changements = 0;
  struct TCompteur : QObject {
    int* FNombre;
    explicit TCompteur(int* ANombre) : FNombre(ANombre) {}
    bool eventFilter(QObject*, QEvent* AEvenement) override {
      if (AEvenement->type() == QEvent::FontChange) ++*FNombre;
      // Returning false lets the event go on to the box, so counting doesn't alter its behaviour.
      return false;
    }
  } compteur(&changements);
  // Installed just before the skin is applied, so font events from building the box are not
  // counted.
  boite.installEventFilter(&compteur);
  boite.SetQSSkinData(&skin);
  EXPECT_EQ(changements, 0);
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

TEST(CaseTitreEtPuceTest, TheSkinsBulletEntryGivesTheBulletAndTheShadesTheRest) {
  essai::AssurerApplication();
  const TJeuxCouleurs& jeu = JeuxCouleursNommes()[4];
  TQSbsSkinData skin;
  skin.SetSkinJeuxCouleurs(jeu);
  // A picture whose 12 × 12 square at (4, 2) is pure green.
  TImage32 image(20, 20);
  // Columns 4 to 15 and rows 2 to 13 are green and the rest has another colour, so a part cut at
  // the wrong place would show.
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x)
      image.SetPixel(
          x, y,
          TImage32::PixelDeCouleur((x >= 4 && x < 16 && y >= 2 && y < 14) ? 0x00FF00 : 0x0000FF));
  skin.ImagesSkin().push_back({"Puces", image});
  TEntreeSkin entree;
  // Index 0 is the picture just added, as it is the first in the skin's list.
  entree.IndexImage = 0;
  entree.RectNormal = QRect(4, 2, 12, 12);
  // The entry is stored under the control's own key, by which the control finds it once it has the
  // skin.
  skin.SetEntree(TQSSkinPuceTitre::KNomEntree, entree);
  skin.Police(2).Police = QFont(QStringLiteral("Liberation Sans"));
  skin.Police(2).Police.setPixelSize(9);

  TQSSkinPuceTitre titre;
  titre.SetCaption(QStringLiteral("Serveur d'envoi"));
  titre.resize(220, 10);
  // -1 stands for no entry found, which is the case as long as no skin is set.
  EXPECT_EQ(titre.PositionEntree(), -1);
  titre.SetQSSkinData(&skin);
  EXPECT_NE(titre.PositionEntree(), -1);
  EXPECT_EQ(titre.Couleur(), jeu.CouleurLight);
  EXPECT_EQ(titre.CouleurTrait(), jeu.CouleurMoyen1);
  EXPECT_EQ(titre.font().family(), QStringLiteral("Liberation Sans"));
  // The bullet is 12 high: the height follows it.
  EXPECT_EQ(titre.height(), std::max(QFontMetrics(titre.font()).height(), 12) + 3);
  // An opaque title paints its own background, which the last pixel check reads.
  titre.SetTransparent(false);
  const QImage dessin = titre.grab().toImage();
  essai::GarderCapture(&titre, QStringLiteral("PuceTitreSkin"));
  // Half a text height above the bottom edge: with a text 10 high the title is 15 high and the row
  // is 15 - 5 = 10, which crosses the bullet.
  const int e = titre.height() - QFontMetrics(titre.font()).height() / 2;
  EXPECT_EQ(dessin.pixelColor(5, e), QColor(0, 255, 0));
  EXPECT_EQ(dessin.pixelColor(titre.width() - 2, 0), QCouleur(jeu.CouleurLight));
}

TEST(CaseTitreEtPuceTest, WithoutABulletEntryTheSkinKeepsTheGreyDisc) {
  essai::AssurerApplication();
  TQSbsSkinData skin;
  skin.SetSkinJeuxCouleurs(JeuxCouleursNommes()[4]);
  TQSSkinPuceTitre titre;
  titre.setFont(PoliceDePixels(13));
  titre.SetQSSkinData(&skin);
  EXPECT_EQ(titre.PositionEntree(), -1);
  // Applying a skin can replace the title's font with font 2 of the skin, so the test font is set
  // again before measuring.
  titre.setFont(PoliceDePixels(13));
  // Without an entry the bullet still counts for 8 pixels, not the 12 of the picture above.
  EXPECT_EQ(titre.height(), std::max(QFontMetrics(titre.font()).height(), 8) + 3);
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

TEST(CaseTitreEtPuceTest, ADoubleClickOnTheTitleTogglesOnceOnly) {
  essai::AssurerApplication();
  TQSCustomCheckBoxGroupBox boite;
  boite.SetCaption(QStringLiteral("Adresses IP"));
  boite.resize(250, 100);
  boite.show();
  int clics = 0;
  boite.OnCBClick() = [&](QObject*) { ++clics; };
  // What the window system sends for a double click: the second press comes as a double click.
  const QPoint point(5, 5);
  QWidget* caseTitre = boite.CaseACocher();
  // The events are built by hand to get this exact sequence. The buttons argument gives the state
  // after the event, so it is empty on a release.
  for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                  QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
    QMouseEvent evenement(type, point, caseTitre->mapToGlobal(point), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                          Qt::NoModifier);
    // sendEvent delivers at once, so the count is up to date when the loop ends.
    QApplication::sendEvent(caseTitre, &evenement);
  }
  EXPECT_EQ(clics, 1);
  EXPECT_TRUE(boite.CBChecked());
  // The next single click toggles again.
  QTest::mouseClick(caseTitre, Qt::LeftButton, {}, point);
  EXPECT_EQ(clics, 2);
  EXPECT_FALSE(boite.CBChecked());
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

TEST(CaseTitreEtPuceTest, RightToLeftTheTitleBoxEndsAtTheRightBorder) {
  essai::AssurerApplication();
  TQSCustomCheckBoxGroupBox boite;
  boite.resize(250, 100);
  boite.SetCaption(QStringLiteral("Adresses IP"));
  boite.show();
  EXPECT_EQ(boite.CaseACocher()->x(), boite.BorderWidth());
  boite.setLayoutDirection(Qt::RightToLeft);
  // QRect::right() is x + width - 1, so adding 1 gives the edge just past the title box. The
  // direction change alone has to move it.
  EXPECT_EQ(boite.CaseACocher()->geometry().right() + 1, 250 - boite.BorderWidth());
  boite.resize(300, 100);
  EXPECT_EQ(boite.CaseACocher()->geometry().right() + 1, 300 - boite.BorderWidth());
  boite.SetCaption(QStringLiteral("Adresses IP privilégiées"));
  // A longer caption widens the title box towards the left, and its right edge stays on the
  // border.
  EXPECT_EQ(boite.CaseACocher()->geometry().right() + 1, 300 - boite.BorderWidth());
  essai::GarderCapture(&boite, QStringLiteral("GroupeCaseTitreDroite"));
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

TEST(CaseTitreEtPuceTest, TheUnderlineRunsFromTheCaptionToTheEdgeInEachDirection) {
  essai::AssurerApplication();
  struct TCas {
    Qt::LayoutDirection Sens;
    // The rows the underline covers, from the bottom edge: left to right it stops 3 pixels
    // above it, right to left it reaches it.
    int DernierRang;
  };
  for (const TCas& cas : {TCas{Qt::LeftToRight, 3}, TCas{Qt::RightToLeft, 0}}) {
    TQSSkinPuceTitre titre;
    titre.setLayoutDirection(cas.Sens);
    titre.setFont(PoliceDePixels(12));
    titre.SetCaption(QStringLiteral("Serveur"));
    titre.SetLargeurTrait(2);
    titre.SetCouleurTrait(clRed);
    // Only the width is chosen; the height stays the one the title worked out from its font.
    titre.resize(200, titre.height());
    const QImage image = titre.grab().toImage();
    const int h = titre.height();
    const int w = QFontMetrics(titre.font()).horizontalAdvance(titre.Caption());
    const QColor rouge = QCouleur(clRed);
    // Columns of the underline on its middle row.
    const int rang = h - 3 - 1;
    // -1 means no red pixel yet. The scan keeps the first and the last red column it meets.
    int premiere = -1;
    int derniere = -1;
    for (int x = 0; x < 200; ++x)
      if (image.pixelColor(x, rang) == rouge) {
        if (premiere < 0) premiere = x;
        derniere = x;
      }
    if (cas.Sens == Qt::LeftToRight) {
      // After the bullet box (8 + 6) and the caption, 2 pixels apart, to the right edge.
      EXPECT_EQ(premiere, 8 + 6 + w + 2);
      EXPECT_EQ(derniere, 199);
    } else {
      EXPECT_EQ(premiere, 0);
      // Here the gap to the caption is 5 pixels, and the final 1 turns a width into a last column:
      // with w = 42 the line ends at 200 - 8 - 6 - 42 - 5 - 1 = 138.
      EXPECT_EQ(derniere, 200 - 8 - 6 - w - 5 - 1);
    }
    const int x = (premiere + derniere) / 2;
    // DernierRang counts up from the bottom row: 3 gives row h - 4 and 0 gives row h - 1.
    EXPECT_EQ(image.pixelColor(x, h - 1 - cas.DernierRang) == rouge, true) << cas.Sens;
    if (cas.DernierRang > 0) EXPECT_NE(image.pixelColor(x, h - 1), rouge);
  }
}

}  // namespace
}  // namespace calvane
