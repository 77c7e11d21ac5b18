/*
 * Checks a check box and a group box placed in a plain window: when the click handler runs, how
 * keys and the mouse toggle, which colours get painted and how disabling a group reaches the
 * widgets inside it. The fixture owns the window, and the controls made as its children are
 * deleted with it. Tests that show the window create their controls first, because a child added
 * to a visible parent stays hidden until it is shown itself. Painted results are read from pixels
 * whose row depends on the font height.
 */
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "shared/images/JeuxCouleurs.h"
#include "ui/controls/QSGroupBox.h"
#include "ui/controls/QSSkinCheckBox.h"
#include "ui/controls/QSSkinPanel.h"
#include "ui/skin/ConversionQt.h"
#include "ui/skin/QSbsSkinData.h"
#include "ui/tests/ApplicationEssai.h"

namespace calvane {
namespace {

using S = TCheckBoxState;

class CasesEtGroupesTest : public testing::Test {
 protected:
  void SetUp() override {
    essai::AssurerApplication();
    FFenetre = std::make_unique<QWidget>();
    FFenetre->resize(300, 200);
  }
  // Key events need an active window, so this waits for activation as well as exposure. It returns
  // void because the ASSERT macros require it.
  void Montrer() {
    FFenetre->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(FFenetre.get()));
    FFenetre->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(FFenetre.get()));
  }
  // The window owns the box, so the pointer must not be deleted. Each run of the handler adds one
  // to FClics, which starts at 0 for every test.
  TQSSkinCheckBox* Case(const QString& ACaption) {
    auto* boite = new TQSSkinCheckBox(FFenetre.get());
    boite->move(10, 10);
    boite->SetCaption(ACaption);
    boite->OnClick = [this](QObject*) { ++FClics; };
    return boite;
  }
  // The colour at the middle of the box.
  static QColor Dedans(QWidget* ABoite) {
    // The 11 pixel square is centred in a control t + 6 high. With t = 16 it starts at row (22 -
    // 11) / 2 = 5, so the pixel read is column 2, row 7.
    const int t = QFontMetrics(ABoite->font()).height();
    return ABoite->grab().toImage().pixelColor(2, (t + 6 - 11) / 2 + 2);
  }
  std::unique_ptr<QWidget> FFenetre;
  int FClics = 0;
};

TEST_F(CasesEtGroupesTest, ACheckBoxSizesItselfToItsCaption) {
  TQSSkinCheckBox* boite = Case("Copies triées");
  const QFontMetrics mesure(boite->font());
  // With a text 16 high this is max(18, 11) + 4 = 22; the 11 is the height of the square.
  EXPECT_EQ(boite->height(), std::max(mesure.height() + 2, 11) + 4);
  EXPECT_EQ(boite->width(), mesure.horizontalAdvance("Copies triées") + 25);
  TQSSkinCheckBox* vide = Case("");
  // An empty caption leaves just the box, 13 wide, without the 25 added to a text.
  EXPECT_EQ(vide->width(), 13);
}

TEST_F(CasesEtGroupesTest, StateTellsEvenUnchangedCheckedDoesNotAndSilentNever) {
  TQSSkinCheckBox* boite = Case("Option");
  // SetState runs the handler even when the state stays the same, while SetChecked below needs a
  // real change.
  boite->SetState(S::cbUnchecked);
  EXPECT_EQ(FClics, 1);
  boite->SetChecked(false);
  EXPECT_EQ(FClics, 1);
  boite->SetChecked(true);
  EXPECT_EQ(FClics, 2);
  boite->SetCheckedSilencieux(false);
  EXPECT_FALSE(boite->Checked());
  EXPECT_EQ(FClics, 2);
  boite->SetState(S::cbGrayed);
  boite->SetChecked(false);  // grayed: told though Checked was false
  // Both calls count: SetState(cbGrayed) makes 3 and leaving the grayed state makes 4.
  EXPECT_EQ(FClics, 4);
}

TEST_F(CasesEtGroupesTest, EnterTogglesOnReleaseAndGrayedComesBetween) {
  TQSSkinCheckBox* boite = Case("Option");
  Montrer();
  boite->setFocus();
  QTest::keyPress(boite, Qt::Key_Return);
  EXPECT_FALSE(boite->Checked());
  QTest::keyRelease(boite, Qt::Key_Return);
  EXPECT_TRUE(boite->Checked());
  essai::GarderCapture(boite, "CaseACocher_focalisee");
  // Back to unchecked without a click, so the cycle below starts from a known state.
  boite->SetCheckedSilencieux(false);
  boite->AllowGrayed = true;
  std::vector<S> etats;
  for (int clic = 0; clic < 3; ++clic) {
    QTest::mouseClick(boite, Qt::LeftButton, {}, QPoint(5, 5));
    etats.push_back(boite->State());
    if (clic == 0) essai::GarderCapture(boite, "CaseACocher_grisee");
  }
  // With AllowGrayed the cycle from unchecked is grayed, checked, unchecked.
  EXPECT_EQ(etats, (std::vector<S>{S::cbGrayed, S::cbChecked, S::cbUnchecked}));
}

TEST_F(CasesEtGroupesTest, ADisabledBoxIsUnfilledInTheInactiveColourAndDoesNotToggle) {
  TQSSkinCheckBox* boite = Case("Option");
  Montrer();
  essai::GarderCapture(boite, "CaseACocher_normale");
  EXPECT_EQ(Dedans(boite), QCouleur(clWhite));
  boite->setEnabled(false);
  essai::GarderCapture(boite, "CaseACocher_inactive");
  const QImage image = boite->grab().toImage();
  const int t = QFontMetrics(boite->font()).height();
  // Column 1 at the square's middle row falls on its left frame, which takes the inactive colour.
  EXPECT_EQ(image.pixelColor(1, (t + 6 - 11) / 2 + 5), QCouleur(boite->CouleurInactif()));
  EXPECT_EQ(Dedans(boite), QCouleur(boite->Couleur()));
  QTest::mouseClick(boite, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_FALSE(boite->Checked());
  EXPECT_EQ(FClics, 0);
}

TEST_F(CasesEtGroupesTest, PressingShowsThePressedColourUntilRelease) {
  TQSSkinCheckBox* boite = Case("Option");
  Montrer();
  QTest::mousePress(boite, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(Dedans(boite), QCouleur(boite->CouleurEnfonce()));
  essai::GarderCapture(boite, "CaseACocher_enfoncee");
  QTest::mouseRelease(boite, Qt::LeftButton, {}, QPoint(5, 5));
  // The box is now checked, yet the pixel read is white: it lies clear of the mark.
  EXPECT_EQ(Dedans(boite), QCouleur(clWhite));
  EXPECT_TRUE(boite->Checked());
}

// Read right to left, the box with its frame, inside and mark is the mirror of the box read
// left to right, column for column; a grayed mark's hatching keeps its slant, so only the
// columns it covers are mirrored.
TEST_F(CasesEtGroupesTest, RightToLeftMirrorsTheBoxAndItsMark) {
  for (const S etat : {S::cbChecked, S::cbGrayed}) {
    // Both boxes sit at the same place in the window; grab() renders one widget at a time, so the
    // overlap doesn't matter.
    TQSSkinCheckBox* gauche = Case("Option");
    TQSSkinCheckBox* droite = Case("Option");
    droite->setLayoutDirection(Qt::RightToLeft);
    for (TQSSkinCheckBox* boite : {gauche, droite}) boite->SetState(etat);
    ASSERT_EQ(gauche->size(), droite->size());
    const QImage g = gauche->grab().toImage(), d = droite->grab().toImage();
    const QColor marque = QCouleur(gauche->CouleurCoche());
    const int w = g.width();
    // Columns 0 to 12 hold the box. The caption comes after them, and its letters are not
    // mirrored.
    for (int x = 0; x <= 12; ++x) {
      bool marqueG = false, marqueD = false;
      for (int y = 0; y < g.height(); ++y) {
        // True once any pixel of the column has the mark's colour, whatever its row.
        marqueG = marqueG || g.pixelColor(x, y) == marque;
        marqueD = marqueD || d.pixelColor(w - 1 - x, y) == marque;
        if (etat == S::cbChecked)
          EXPECT_EQ(d.pixelColor(w - 1 - x, y), g.pixelColor(x, y)) << "at x " << x << ", y " << y;
      }
      EXPECT_EQ(marqueD, marqueG) << "state " << static_cast<int>(etat) << ", column " << x;
    }
  }
}

TEST_F(CasesEtGroupesTest, TheSkinGivesTheMarkAndPressedColours) {
  TQSbsSkinData skin;
  skin.SetSkinJeuxCouleurs(JeuxCouleursNommes()[6]);
  TQSSkinCheckBox* boite = Case("Option");
  boite->SetQSSkinData(&skin);
  EXPECT_EQ(boite->CouleurCoche(), JeuxCouleursNommes()[6].CouleurFoncee);
  EXPECT_EQ(boite->CouleurEnfonce(), JeuxCouleursNommes()[6].CouleurMoyen1);
}

TEST_F(CasesEtGroupesTest, TheBorderWidthKeepsRoomForTheRadius) {
  TQSGroupBox groupe;
  EXPECT_EQ(groupe.BorderWidth(), 10);
  groupe.SetBorderWidth(1);
  // A width of 1 is raised to 3, and the contents then start 3 pixels plus the title's height from
  // the top.
  EXPECT_EQ(groupe.BorderWidth(), 3);
  const int t = QFontMetrics(groupe.font()).height();
  EXPECT_EQ(groupe.contentsMargins().top(), 3 + t);
}

TEST_F(CasesEtGroupesTest, ADisabledGroupGreysItsTitleAndDisablesItsDescendants) {
  auto* groupe = new TQSGroupBox(FFenetre.get());
  groupe->setGeometry(10, 10, 200, 100);
  groupe->SetCaption("Réglages");
  groupe->SetCouleurTitreInactif(clRed);
  auto* edition = new QLineEdit(groupe);
  edition->move(groupe->contentsRect().topLeft());
  auto* panneau = new QWidget(groupe);
  panneau->setGeometry(groupe->contentsRect().left(), 60, 50, 20);
  auto* sous = new QLineEdit(panneau);
  // A skin panel ends the walk through the descendants: it is disabled itself, but the field
  // inside it is not marked.
  auto* imbrique = new TQSSkinPanel(groupe);
  imbrique->setGeometry(100, 60, 50, 20);
  auto* garde = new QLineEdit(imbrique);
  int activations = 0;
  groupe->SetSurActivationB([&activations](QObject*) { ++activations; });
  Montrer();
  essai::GarderCapture(groupe, "GroupBox_normal");
  groupe->SetEnabled(false);
  essai::GarderCapture(groupe, "GroupBox_inactif");
  // isEnabled() is false for anything under a disabled parent. WA_ForceDisabled marks the widgets
  // that were disabled one by one, so it shows how far the group went.
  EXPECT_TRUE(edition->testAttribute(Qt::WA_ForceDisabled));
  EXPECT_TRUE(panneau->testAttribute(Qt::WA_ForceDisabled));
  EXPECT_TRUE(sous->testAttribute(Qt::WA_ForceDisabled));
  EXPECT_TRUE(imbrique->testAttribute(Qt::WA_ForceDisabled));
  EXPECT_FALSE(garde->testAttribute(Qt::WA_ForceDisabled));
  const QImage image = groupe->grab().toImage();
  bool titreRouge = false;
  for (int x = 0; x < 60; ++x)
    for (int y = 0; y < QFontMetrics(groupe->font()).height(); ++y) {
      const QColor pixel = image.pixelColor(x, y);
      // Smoothed text has blended edges, so a range of reds is accepted, and one such pixel is
      // enough.
      titreRouge |= pixel.red() > 200 && pixel.green() < 120 && pixel.blue() < 120;
    }
  EXPECT_TRUE(titreRouge);
  // The handler stays silent on disabling and runs once on enabling.
  EXPECT_EQ(activations, 0);
  groupe->SetEnabled(true);
  EXPECT_EQ(activations, 1);
  EXPECT_TRUE(sous->isEnabled());
  EXPECT_TRUE(garde->isEnabled());
}

TEST_F(CasesEtGroupesTest, AnEmptyCaptionKeepsTheFrameAtMidTitleAndRightToLeftPutsTheTitleRight) {
  auto* groupe = new TQSGroupBox(FFenetre.get());
  groupe->setGeometry(10, 10, 200, 100);
  Montrer();
  const int t = QFontMetrics(groupe->font()).height();
  QImage image = groupe->grab().toImage();
  const QColor cadre = QCouleur(JeuCouleursSouris().CouleurMoyen1);
  // With t = 16 the frame's top line is at row 11 and row 10 is still clear, even with no caption.
  EXPECT_EQ(image.pixelColor(100, t / 2 + 3), cadre);
  EXPECT_NE(image.pixelColor(100, t / 2 + 2), cadre);
  // Counts dark pixels in the title's rows, from column ADe up to but not including AA. The image
  // is captured by reference, so the later grab is read by the same lambda.
  auto sombres = [&image, t](int ADe, int AA) {
    int nombre = 0;
    for (int x = ADe; x < AA; ++x)
      for (int y = 0; y < t; ++y) nombre += image.pixelColor(x, y).lightness() < 80;
    return nombre;
  };
  EXPECT_EQ(sombres(0, 200), 0);
  groupe->SetCaption("Titre");
  groupe->setLayoutDirection(Qt::RightToLeft);
  image = groupe->grab().toImage();
  essai::GarderCapture(groupe, "GroupBox_droite");
  EXPECT_EQ(sombres(0, 100), 0);
  EXPECT_GT(sombres(150, 200), 0);
}

}  // namespace
}  // namespace calvane
