/*
 * Drives skinned buttons with simulated mouse and keyboard input inside a real dialog, and checks
 * how a gauge recolours its picture. The fixture owns the dialog and one click counter, shared by
 * the buttons it creates unless a test installs another handler. Layout tests work on the hidden
 * dialog, while tests of focus, keys or clicks first build their buttons and then show and
 * activate the window. Some states are also saved as captures.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QFontMetrics>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "ui/controls/QSbsSkinCtrls.h"
#include "ui/controls/UtilitairesAffichage.h"
#include "ui/skin/QSbsSkinData.h"
#include "ui/tests/ApplicationEssai.h"

namespace calvane {
namespace {

class BoutonTest : public testing::Test {
 protected:
  void SetUp() override {
    essai::AssurerApplication();
    FFenetre = std::make_unique<QDialog>();
    FFenetre->resize(400, 200);
  }
  // Showing and activating are asynchronous, and focus is only given within the active window, so
  // both are waited for. The ASSERT macros need a void function, and a failure leaves this helper,
  // not the test that called it.
  void Montrer() {
    FFenetre->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(FFenetre.get()));
    FFenetre->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(FFenetre.get()));
  }
  TQSbsSkinButton* Bouton(const QString& ACaption, int AX = 10) {
    // The dialog is the Qt parent and deletes the button, so tests keep plain pointers and free
    // nothing.
    auto* bouton = new TQSbsSkinButton(FFenetre.get());
    bouton->move(AX, 10);
    bouton->SetCaption(ACaption);
    bouton->OnClick = [this](QObject*) { ++FClics; };
    return bouton;
  }
  std::unique_ptr<QDialog> FFenetre;
  int FClics = 0;
};

TEST_F(BoutonTest, TheHouseWidthFollowsTheCaption) {
  TQSbsSkinButton* fermer = Bouton("Fermer");
  EXPECT_EQ(fermer->size(), QSize(75, 26));
  EXPECT_EQ(fermer->font().pointSize(), 8);
  const QString long30 = "Un libelle de trente lettres.";
  // The base text has 29 characters, and the x added below makes it exactly 30.
  ASSERT_EQ(long30.size() + 1, 30);
  TQSbsSkinButton* grand = Bouton(long30 + "x");
  // At 30 characters the button gets 60 pixels beyond its text, while the 25-character caption
  // below gets 30, with 75 as the least width.
  EXPECT_EQ(grand->width(),
            TQSRetaillageObjet::LargeurTexteSelonPolice(grand->font(), long30 + "x") + 60);
  TQSbsSkinButton* moyen = Bouton("Un texte de vingt-cinq c.");
  ASSERT_EQ(moyen->Caption().size(), 25);
  EXPECT_EQ(moyen->width(), std::max(75, TQSRetaillageObjet::LargeurTexteSelonPolice(
                                             moyen->font(), moyen->Caption()) +
                                             30));
}

TEST_F(BoutonTest, ALongerCaptionKeepsTheRightEdgeAndPacksTheLeftNeighbours) {
  TQSbsSkinButton* premier = Bouton("Un", 10);
  TQSbsSkinButton* second = Bouton("Deux", 85);
  TQSbsSkinButton* troisieme = Bouton("Trois", 160);
  // The three buttons are 75 wide and touch each other: 10 + 75 = 85 and 85 + 75 = 160. Sharing an
  // alignment index makes them move together.
  for (TQSbsSkinButton* bouton : {premier, second, troisieme}) bouton->SetGroupeAlignementIndex(1);
  second->SetCaption("Un libellé nettement plus long");
  EXPECT_GT(second->width(), 75);
  // The second button grows to the left from its fixed right edge, 85 + 75 = 160. Were it 120
  // wide, it would start at 40 and push the first one to -35.
  EXPECT_EQ(second->x() + second->width(), 160);
  EXPECT_EQ(premier->x() + premier->width(), second->x());
  EXPECT_EQ(troisieme->x(), 160);
  // left-justified: the left edge stays and the right neighbours follow
  for (TQSbsSkinButton* bouton : {premier, second, troisieme}) bouton->SetCaption("X");
  premier->SetGroupeAlignement(TLeftRight::taLeftJustify);
  // The alignment was set on the first button only, yet it applies to the whole group.
  EXPECT_EQ(troisieme->GroupeAlignement(), TLeftRight::taLeftJustify);
  const int gauche = premier->x();
  premier->SetCaption("Un libellé nettement plus long");
  EXPECT_EQ(premier->x(), gauche);
  EXPECT_EQ(second->x(), premier->x() + premier->width());
  EXPECT_EQ(troisieme->x(), second->x() + second->width());
}

TEST_F(BoutonTest, GroupedButtonsExcludeEachOtherAndStayDownUnlessAllowAllUp) {
  TQSbsSkinButton* a = Bouton("A", 10);
  TQSbsSkinButton* b = Bouton("B", 100);
  // GroupIndex makes the buttons exclusive toggles; it is separate from the alignment index, which
  // only concerns placement.
  a->SetGroupIndex(1);
  b->SetGroupIndex(1);
  // Joining a group takes away the ability to receive the focus.
  EXPECT_FALSE(a->CanFocused());
  Montrer();
  // Press and release are sent apart to show that a grouped button fires on the press, unlike an
  // ungrouped one, which waits for the release.
  QTest::mousePress(a, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(FClics, 1);  // pressed on mouse down
  QTest::mouseRelease(a, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_TRUE(a->Down());
  QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_TRUE(b->Down());
  EXPECT_FALSE(a->Down());
  QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_TRUE(b->Down());
  // One click came from A and one from B; pressing B again while it was down changed nothing and
  // was not counted.
  EXPECT_EQ(FClics, 2);
  // From here a second press may raise the button that is down, and this counts as a click, the
  // third.
  b->AllowAllUp = true;
  QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_FALSE(b->Down());
  EXPECT_EQ(FClics, 3);
  essai::GarderCapture(a, "Bouton_enfonce");
}

TEST_F(BoutonTest, WithoutCanFocusedNoKeyNoTabAndNoModalResult) {
  TQSbsSkinButton* bouton = Bouton("Valider");
  bouton->ModalResult = 1;
  bouton->SetCanFocused(false);
  Montrer();
  EXPECT_EQ(bouton->focusPolicy(), Qt::NoFocus);
  QTest::keyClick(bouton, Qt::Key_Space);
  QTest::keyClick(bouton, Qt::Key_Return);
  EXPECT_EQ(FClics, 0);
  QTest::mouseClick(bouton, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(FClics, 1);
  // The handler ran, but the modal result was not passed on, so the dialog stays open with its
  // result at 0.
  EXPECT_EQ(FFenetre->result(), 0);
  EXPECT_TRUE(FFenetre->isVisible());
  bouton->SetCanFocused(true);
  // Once focusable again, the button answers the space bar and hands its ModalResult of 1 to the
  // dialog.
  QTest::keyClick(bouton, Qt::Key_Space);
  EXPECT_EQ(FClics, 2);
  EXPECT_EQ(FFenetre->result(), 1);
}

TEST_F(BoutonTest, EscapePressesTheCancelButtonOnlyWithoutModifiers) {
  TQSbsSkinButton* annuler = Bouton("Annuler");
  annuler->Cancel = true;
  // The keys go to this line edit, so the cancel button has to react without having the focus.
  auto* edition = new QLineEdit(FFenetre.get());
  edition->move(10, 100);
  Montrer();
  edition->setFocus();
  QTest::keyClick(edition, Qt::Key_Escape, Qt::ShiftModifier);
  QTest::keyClick(edition, Qt::Key_Escape, Qt::ControlModifier);
  EXPECT_EQ(FClics, 0);
  QTest::keyClick(edition, Qt::Key_Escape);
  EXPECT_EQ(FClics, 1);
}

TEST_F(BoutonTest, EnterPressesTheDefaultButtonUnlessAnotherButtonHasTheFocus) {
  TQSbsSkinButton* defaut = Bouton("Ok", 10);
  defaut->SetDefault(true);
  TQSbsSkinButton* autre = Bouton("Autre", 100);
  int autres = 0;
  // Replaces the shared handler, so that presses of the two buttons are counted apart.
  autre->OnClick = [&autres](QObject*) { ++autres; };
  auto* edition = new QLineEdit(FFenetre.get());
  edition->move(10, 100);
  Montrer();
  edition->setFocus();
  QTest::keyClick(edition, Qt::Key_Return);
  EXPECT_EQ(FClics, 1);
  autre->setFocus();
  // The default button stops being the active one as soon as another button has the focus, so
  // Enter goes to that other button.
  EXPECT_FALSE(defaut->EstActif());
  QTest::keyClick(autre, Qt::Key_Return);
  EXPECT_EQ(autres, 1);
  EXPECT_EQ(FClics, 1);
  essai::GarderCapture(autre, "Bouton_focalise");
}

TEST_F(BoutonTest, ReleasedOutsideFiresNoClick) {
  TQSbsSkinButton* bouton = Bouton("Fermer");
  Montrer();
  QTest::mousePress(bouton, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_TRUE(bouton->Down());
  // The point is relative to the button and lies far outside it. The release must still raise the
  // button, only without a click.
  QTest::mouseRelease(bouton, Qt::LeftButton, {}, QPoint(200, 150));
  EXPECT_FALSE(bouton->Down());
  EXPECT_EQ(FClics, 0);
  // A normal click afterwards shows that the abandoned press left no state behind.
  QTest::mouseClick(bouton, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(FClics, 1);
}

TEST_F(BoutonTest, EachStateIsGrabbed) {
  TQSbsSkinButton* bouton = Bouton("&Interrompre");
  Montrer();
  essai::GarderCapture(bouton, "Bouton_normal");
  QTest::mouseMove(bouton, QPoint(5, 5));
  essai::GarderCapture(bouton, "Bouton_chaud");
  bouton->setEnabled(false);
  essai::GarderCapture(bouton, "Bouton_inactif");
  const QImage inactif = bouton->grab().toImage();
  bouton->setEnabled(true);
  EXPECT_NE(bouton->grab().toImage(), inactif);
}

TEST_F(BoutonTest, AGaugeRecoloursItsPictureOncePerNewColour) {
  TQSbsSkinData skin;
  // The left half is white and serves as the empty gauge; the right half, in 0x2080E0, is the
  // progress part that gets recoloured.
  TImage32 image(20, 10, TImage32::PixelDeCouleur(clWhite));
  for (int y = 0; y < 10; ++y)
    for (int x = 10; x < 20; ++x) image.SetPixel(x, y, TImage32::PixelDeCouleur(0x2080E0));
  skin.ImagesSkin().push_back({"jauge", image});
  TEntreeSkin entree;
  // Index 0 is the picture just added, the only one in this skin.
  entree.IndexImage = 0;
  entree.RectNormal = QRect(0, 0, 10, 10);
  entree.RectProgression = QRect(10, 0, 10, 10);
  skin.SetEntree("gauge", entree);
  // Declared after the skin and destroyed before it and before the dialog, so neither the skin
  // pointer nor the Qt parent outlives its use.
  TQSbsSkinGauge jauge(FFenetre.get());
  jauge.SetQSSkinData(&skin);
  // Giving the skin already recolours once, with the gauge's initial colour.
  EXPECT_EQ(jauge.NombreRecoloriages(), 1);
  EXPECT_EQ(jauge.Image().Couleur(15, 5), 0x33FF33);
  // the skin's own picture is not changed
  EXPECT_EQ(skin.ImagesSkin()[0].Image.Couleur(15, 5), 0x2080E0);
  jauge.SetQSCouleur(clRed);
  // Setting the same colour again must not redo the work: one recolouring for the skin and one for
  // red make 2.
  jauge.SetQSCouleur(clRed);
  EXPECT_EQ(jauge.NombreRecoloriages(), 2);
  EXPECT_EQ(jauge.Image().Couleur(15, 5), clRed);
}

}  // namespace
}  // namespace calvane
