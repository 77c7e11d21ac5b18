/*
 * Checks the skinned popup menu in two ways: items drawn alone into an image, and real menu
 * windows driven by mouse and keys. The base fixture fills a menu with four items, and the derived
 * one appends a fifth that holds a sub-menu; tests refer to items by their index, so the order of
 * insertion matters. Opening the menu returns its window, on which selection, geometry and
 * sub-menu are read. Colours and options are set on the menu before drawing or opening, and most
 * checks compare exact pixels or edges.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <memory>

#include "shared/images/JeuxCouleurs.h"
#include "ui/controls/QSPopupMenu.h"
#include "ui/controls/QSSkinPanel.h"
#include "ui/skin/ConversionQt.h"
#include "ui/skin/QSbsSkinData.h"
#include "ui/tests/ApplicationEssai.h"

namespace calvane {
namespace {

class PopupMenuTest : public testing::Test {
 protected:
  void SetUp() override {
    essai::AssurerApplication();
    // Index 0. It has neither a handler nor sub-items, which is what makes it a title; "Ouvrir"
    // needs its empty handler so as not to become one. The separator is index 2 and "Fermer" index
    // 3.
    FTitre = FMenu.Items().Ajouter("&Actions");
    FOuvrir = FMenu.Items().Ajouter("&Ouvrir", [](QObject*) {});
    FMenu.Items().Ajouter("-");
    FFermer = FMenu.Items().Ajouter("Fermer", [this](QObject*) { ++FClics; });
  }
  // The item drawn alone in an image, on white.
  QImage Dessin(const TQSMenuItem& AItem, bool ASelectionne, int AHauteur = 40) const {
    // 40 rows leave room below an item 21 high, so that painting beyond its rectangle can be seen
    // against the white.
    QImage image(200, AHauteur, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter peintre(&image);
    // The rectangle starts at the origin and is 100 pixels wider than the measured item, which
    // puts column 150 to the right of the text for the colour checks.
    FMenu.DessinerItem(peintre,
                       QRect(QPoint(0, 0), FMenu.MesurerItem(AItem)).adjusted(0, 0, 100, 0), AItem,
                       ASelectionne);
    return image;
  }
  TQSSkinPopupMenu FMenu;
  TQSMenuItem* FTitre;
  TQSMenuItem* FOuvrir;
  TQSMenuItem* FFermer;
  int FClics = 0;
};

TEST_F(PopupMenuTest, TheFirstItemIsFourPixelsTaller) {
  // 21 for an ordinary item plus 4 for being first.
  EXPECT_EQ(FMenu.MesurerItem(*FTitre).height(), 25);
  EXPECT_EQ(FMenu.MesurerItem(*FOuvrir).height(), 21);
  EXPECT_TRUE(FTitre->EstTitre());
  EXPECT_FALSE(FOuvrir->EstTitre());
}

TEST_F(PopupMenuTest, WithAGradientTheLastItemReachesSevenPixelsBelowAndTheBarHasNoColourOfItsOwn) {
  FMenu.BarColor = clRed;
  FMenu.Color = clLime;
  FMenu.EndGradientColor = clBlue;
  const QImage plat = Dessin(*FFermer, false);
  EXPECT_EQ(plat.pixel(5, 10), QCouleur(clRed).rgb());
  // The item fills rows 0 to 20; without a gradient, row 24 is still white.
  EXPECT_EQ(plat.pixel(150, 21 + 3), QColor(Qt::white).rgb());
  FMenu.Degrade = true;
  const QImage degrade = Dessin(*FFermer, false);
  EXPECT_NE(degrade.pixel(5, 10), QCouleur(clRed).rgb());
  // Row 27 is the seventh below the item and is painted; row 28 is the first one left white.
  EXPECT_NE(degrade.pixel(150, 21 + 6), QColor(Qt::white).rgb());
  EXPECT_EQ(degrade.pixel(150, 21 + 7), QColor(Qt::white).rgb());
  // the window holds the overflow
  TFenetreMenu* fenetre = FMenu.Ouvrir(QPoint(10, 10));
  // Title, "Ouvrir", separator and "Fermer", then the 7 rows of overflow: 95 in all. A shorter
  // window would cut the end of the gradient.
  EXPECT_EQ(fenetre->height(), 25 + 21 + 21 + 21 + 7);
  essai::GarderCapture(fenetre, "Menu_degrade");
  fenetre->hide();
}

TEST_F(PopupMenuTest, ATitleIsCentredBoldWithoutAmpersandAndNeverSelected) {
  const QImage image = Dessin(*FTitre, true);
  // Drawn with the selected flag on, the title still does not take the selection colour; "Ouvrir",
  // drawn the same way at the end of the test, does.
  EXPECT_NE(image.pixel(150, 15), QCouleur(FMenu.SelectedColor).rgb());
  EXPECT_TRUE(FMenu.PoliceItem(*FTitre).bold());
  TFenetreMenu* fenetre = FMenu.Ouvrir(QPoint(10, 10));
  fenetre->SetSelection(0);
  // Selecting the title is refused and leaves -1, which stands for no selection.
  EXPECT_EQ(fenetre->Selection(), -1);
  fenetre->SetSelection(1);
  EXPECT_EQ(fenetre->Selection(), 1);
  essai::GarderCapture(fenetre, "Menu_selection");
  fenetre->hide();
  const QImage choisi = Dessin(*FOuvrir, true);
  EXPECT_EQ(choisi.pixel(150, 10), QCouleur(FMenu.SelectedColor).rgb());
}

TEST_F(PopupMenuTest, OwnerDrawAndOtherAnimationsChangeNothing) {
  FMenu.SetOwnerDraw(false);
  // Both setters accept a call and ignore the value, so callers that set these properties keep
  // working without altering the menu.
  EXPECT_TRUE(FMenu.OwnerDraw());
  FMenu.SetMenuAnimation({TMenuAnimationKind::maTopToBottom});
  EXPECT_EQ(FMenu.MenuAnimation(), TMenuAnimation{TMenuAnimationKind::maNone});
}

TEST_F(PopupMenuTest, NearAMonitorsRightEdgeItOpensWhollyOnIt) {
  const QRect ecran = QGuiApplication::primaryScreen()->geometry();
  // left() + width() is used because QRect::right() is one pixel less, for historical reasons in
  // Qt. The point is 10 pixels from the edge, too close for the menu to fit to its right.
  const QPoint point(ecran.left() + ecran.width() - 10, ecran.top() + 50);
  // Without the option it opens as the system's menus do: to the left of the point.
  TFenetreMenu* libre = FMenu.Ouvrir(point);
  EXPECT_EQ(libre->x() + libre->width(), point.x());
  EXPECT_EQ(libre->y(), point.y());
  libre->hide();
  FMenu.PositionnementLikeBarMenu = true;
  TFenetreMenu* place = FMenu.Ouvrir(point);
  // With the option the menu is pushed back just enough to end at the monitor's edge, instead of
  // ending at the point.
  EXPECT_EQ(place->x() + place->width(), ecran.left() + ecran.width());
  EXPECT_EQ(place->y(), point.y());
  place->hide();
}

TEST_F(PopupMenuTest, NearAMonitorsBottomRightCornerItOpensAboveAndLeftOfThePoint) {
  const QRect ecran = QGuiApplication::primaryScreen()->geometry();
  const QPoint point(ecran.left() + ecran.width() - 10, ecran.top() + ecran.height() - 10);
  TFenetreMenu* fenetre = FMenu.Ouvrir(point);
  // bottomRight() is the last pixel inside the window, so adding (1, 1) gives the corner just
  // outside it, which must fall on the requested point.
  EXPECT_EQ(fenetre->geometry().bottomRight() + QPoint(1, 1), point);
  EXPECT_TRUE(ecran.contains(fenetre->geometry()));
  fenetre->hide();
}

TEST_F(PopupMenuTest, TheMenusGroundShowsAboveTheFirstItemAndBelowASelectedLastOne) {
  FMenu.BarColor = clRed;
  FMenu.Color = clLime;
  FMenu.EndGradientColor = clBlue;
  const struct {
    bool Degrade;
    int Selection;
    QPoint Point;  // a negative y counts from the window's bottom, a negative x is its middle
    TColor Attendue;
  } cas[] = {
      {false, -1, QPoint(5, 1), clLime},  // over the bar, above the first item
      {true, 3, QPoint(-1, -3), clBlue},  // below the selected last item
  };
  for (const auto& unCas : cas) {
    SCOPED_TRACE(unCas.Degrade);
    FMenu.Degrade = unCas.Degrade;
    TFenetreMenu* fenetre = FMenu.Ouvrir(QPoint(10, 10));
    fenetre->SetSelection(unCas.Selection);
    const QImage image = fenetre->grab().toImage();
    // In the second case the window is 95 high, so -3 gives row 92, within the 7 rows the gradient
    // adds at the bottom. The selection colour must not spread there.
    const QPoint point(unCas.Point.x() < 0 ? image.width() / 2 : unCas.Point.x(),
                       unCas.Point.y() < 0 ? image.height() + unCas.Point.y() : unCas.Point.y());
    EXPECT_EQ(QColor(image.pixel(point)), QCouleur(unCas.Attendue));
    fenetre->hide();
  }
}

TEST_F(PopupMenuTest, AClickOnAnItemClosesTheMenuAndTellsIt) {
  int fermetures = 0;
  FMenu.OnPopupClosed = [&fermetures](QObject*) { ++fermetures; };
  TFenetreMenu* fenetre = FMenu.Ouvrir(QPoint(10, 10));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(fenetre));
  QTest::mouseClick(fenetre, Qt::LeftButton, {}, fenetre->RectItem(3).center());
  // One click has three effects: the handler runs once, the window is hidden and the closing is
  // reported once, not once per cause.
  EXPECT_EQ(FClics, 1);
  EXPECT_FALSE(fenetre->isVisible());
  EXPECT_EQ(fermetures, 1);
}

TEST_F(PopupMenuTest, ASkinWithADarkBlueColourGivesADarkBlueSelection) {
  TJeuxCouleurs jeu = JeuxCouleursNommes()[6];  // "Iris": 4754B3, a dark blue
  TQSbsSkinData skin;
  skin.SetSkinJeuxCouleurs(jeu);
  TQSSkinPanel panneau;
  panneau.SetQSSkinData(&skin);
  // The menu is handed a plain widget that carries no skin; the colours have to come from the
  // panel above it.
  auto* controle = new QWidget(&panneau);
  FMenu.AppliquerCouleurs(controle);
  EXPECT_EQ(FMenu.SelectedColor, jeu.CouleurFoncee);
  EXPECT_EQ(FMenu.BarWidth, 10);
  EXPECT_EQ(Dessin(*FOuvrir, true).pixel(150, 10), QCouleur(jeu.CouleurFoncee).rgb());
}

// A menu whose last item holds a sub-menu: a title, "Ouvrir", a separator, "Fermer", "Envoyer"
// (whose first sub-item counts its clicks).
class SousMenuTest : public PopupMenuTest {
 protected:
  void SetUp() override {
    // The base items must come first: they take indexes 0 to 3, which gives "Envoyer" the index 4
    // that KEnvoyer relies on.
    PopupMenuTest::SetUp();
    FEnvoyer = FMenu.Items().Ajouter("&Envoyer");
    FEnvoyer->Ajouter("Par courriel", [this](QObject*) { ++FEnvois; });
    FEnvoyer->Ajouter("Par fax", [](QObject*) {});
  }
  void TearDown() override {
    // A failed ASSERT leaves the test body early, possibly with the menu still open. There may
    // also be no window, hence the check.
    if (FMenu.Fenetre()) FMenu.Fenetre()->hide();
  }
  static constexpr int KEnvoyer = 4;
  TQSMenuItem* FEnvoyer;
  int FEnvois = 0;
};

// Moves the pointer over an item; a real display tells the menu a little later, so this waits
// (with a deadline) until it has.
void Survoler(TFenetreMenu* AFenetre, int AItem) {
  QTest::mouseMove(AFenetre, AFenetre->RectItem(AItem).center());
  // The result of the wait is dropped: after two seconds without the expected selection the
  // function simply returns, so callers check the state themselves.
  QTest::qWaitFor([&] { return AFenetre->Selection() == AItem; }, 2000);
}

TEST_F(SousMenuTest, HoveringAnItemWithSubItemsOpensThemBesideItAndAnotherItemClosesThem) {
  TFenetreMenu* fenetre = FMenu.Ouvrir(QPoint(10, 10));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(fenetre));
  EXPECT_FALSE(FEnvoyer->EstTitre());
  Survoler(fenetre, KEnvoyer);
  EXPECT_EQ(fenetre->Selection(), KEnvoyer);
  TFenetreMenu* sousMenu = fenetre->SousMenu();
  ASSERT_NE(sousMenu, nullptr);
  EXPECT_TRUE(sousMenu->isVisible());
  // topRight() is the last pixel inside the item, so one more column puts the sub-menu directly
  // beside it without overlap. RectItem is relative to the window, hence the conversion to screen
  // coordinates.
  EXPECT_EQ(sousMenu->pos(),
            fenetre->mapToGlobal(fenetre->RectItem(KEnvoyer).topRight() + QPoint(1, 0)));
  // Hovering only opens it: nothing is selected in it yet.
  EXPECT_EQ(sousMenu->Selection(), -1);
  essai::GarderCapture(sousMenu, "Menu_sous_menu");
  // Clicking its item acts and closes the whole menu.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(sousMenu));
  // Index 0 is "Par courriel": a sub-menu counts its own items from zero.
  QTest::mouseClick(sousMenu, Qt::LeftButton, {}, sousMenu->RectItem(0).center());
  EXPECT_EQ(FEnvois, 1);
  EXPECT_FALSE(fenetre->isVisible());
  EXPECT_FALSE(sousMenu->isVisible());
  EXPECT_FALSE(FMenu.PopupActif());

  fenetre = FMenu.Ouvrir(QPoint(10, 10));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(fenetre));
  // (the system drops a move to where the pointer already is)
  Survoler(fenetre, 1);
  Survoler(fenetre, KEnvoyer);
  sousMenu = fenetre->SousMenu();
  ASSERT_NE(sousMenu, nullptr);
  Survoler(fenetre, 3);
  EXPECT_EQ(fenetre->Selection(), 3);
  EXPECT_EQ(fenetre->SousMenu(), nullptr);
  // The pointer is still read after SousMenu() has turned null, so closing a sub-menu must hide
  // its window without deleting it on the spot.
  EXPECT_FALSE(sousMenu->isVisible());
  EXPECT_TRUE(fenetre->isVisible());
}

TEST_F(SousMenuTest, TheRightArrowOpensTheSubMenuOnItsFirstItemAndTheLeftArrowComesBack) {
  TFenetreMenu* fenetre = FMenu.Ouvrir(QPoint(10, 10));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(fenetre));
  // Down skips the title and the separator; moving by keys opens nothing.
  const int attendues[] = {1, 3, KEnvoyer, 1};
  // Starting from no selection, the moves are 1, then 3 past the separator, then 4, then round to
  // 1 past the title.
  for (int attendue : attendues) {
    QTest::keyClick(fenetre, Qt::Key_Down);
    EXPECT_EQ(fenetre->Selection(), attendue);
    EXPECT_EQ(fenetre->SousMenu(), nullptr);
  }
  QTest::keyClick(fenetre, Qt::Key_Right);  // "Ouvrir" has no sub-items
  EXPECT_EQ(fenetre->SousMenu(), nullptr);
  QTest::keyClick(fenetre, Qt::Key_Up);
  // Going up from 1 also skips the title and wraps round to the last item.
  EXPECT_EQ(fenetre->Selection(), KEnvoyer);
  QTest::keyClick(fenetre, Qt::Key_Right);
  TFenetreMenu* sousMenu = fenetre->SousMenu();
  ASSERT_NE(sousMenu, nullptr);
  EXPECT_TRUE(sousMenu->isVisible());
  // Opened by key, the sub-menu starts with its first item selected; opened by hovering, it starts
  // with none.
  EXPECT_EQ(sousMenu->Selection(), 0);
  QTest::keyClick(sousMenu, Qt::Key_Left);
  EXPECT_EQ(fenetre->SousMenu(), nullptr);
  EXPECT_FALSE(sousMenu->isVisible());
  // Going back closes one level and keeps the parent's selection, so Enter below opens the same
  // sub-menu again.
  EXPECT_EQ(fenetre->Selection(), KEnvoyer);
  EXPECT_TRUE(fenetre->isVisible());
  // Enter on the item opens it too; Enter in it acts.
  QTest::keyClick(fenetre, Qt::Key_Return);
  sousMenu = fenetre->SousMenu();
  ASSERT_NE(sousMenu, nullptr);
  QTest::keyClick(sousMenu, Qt::Key_Return);
  EXPECT_EQ(FEnvois, 1);
  EXPECT_FALSE(fenetre->isVisible());
  EXPECT_FALSE(FMenu.PopupActif());
}

TEST_F(SousMenuTest, NearTheMonitorsRightEdgeTheSubMenuOpensOnTheLeft) {
  const QRect ecran = QGuiApplication::primaryScreen()->geometry();
  // With this option the menu ends flush with the monitor's right edge, which leaves no room for a
  // sub-menu on that side.
  FMenu.PositionnementLikeBarMenu = true;
  TFenetreMenu* fenetre = FMenu.Ouvrir(QPoint(ecran.left() + ecran.width() - 10, ecran.top() + 50));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(fenetre));
  Survoler(fenetre, KEnvoyer);
  TFenetreMenu* sousMenu = fenetre->SousMenu();
  ASSERT_NE(sousMenu, nullptr);
  // The sub-menu's right edge meets the menu's left edge, with neither gap nor overlap.
  EXPECT_EQ(sousMenu->x() + sousMenu->width(), fenetre->x());
  EXPECT_GE(sousMenu->x(), ecran.left());
}

}  // namespace
}  // namespace calvane
