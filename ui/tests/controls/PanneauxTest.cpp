/*
 * Exercises the panel controls of the skin library through what a caller can observe: inherited
 * radius and corners, painted borders, propagation of the enabled state, resize notifications and
 * colours taken from a skin. The fixture makes sure the application object exists before a test
 * body creates a widget. Painting tests set the properties first, then grab the control into an
 * image and compare single pixels, so the chosen coordinates depend on the size and border width
 * set just above them. Child controls are created with new and belong to their Qt parent, which
 * lives on the stack.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <memory>

#include "ui/controls/QSFrame.h"
#include "ui/controls/QSSkinPanel.h"
#include "ui/controls/QSSkinPanelArrondi.h"
#include "ui/skin/Arrondi.h"
#include "ui/skin/ConversionQt.h"
#include "ui/skin/QSbsSkinData.h"
#include "ui/tests/ApplicationEssai.h"

namespace calvane {
namespace {

class PanneauxTest : public testing::Test {
 protected:
  void SetUp() override { essai::AssurerApplication(); }
};

TEST_F(PanneauxTest, AnInnerPanelFollowsTheOuterRadiusOnce) {
  TQSPanelArrondi exterieur;
  exterieur.SetRayonCourbure(12);
  auto* interieur = new TQSPanelArrondi(&exterieur);
  interieur->SetParentRayonCourbure(true);
  // Turning the flag on copies the outer radius at once, without waiting for the next change.
  EXPECT_EQ(interieur->GetRayonCourbure(), 12);
  exterieur.SetRayonCourbure(16);
  EXPECT_EQ(interieur->GetRayonCourbure(), 16);
  // Taking over the outer 16 also cleared the flag, so the later 20 stays with the outer panel.
  // The corners differ: their flag is still set after a change has been passed down.
  EXPECT_FALSE(interieur->GetParentRayonCourbure());
  exterieur.SetRayonCourbure(20);
  EXPECT_EQ(interieur->GetRayonCourbure(), 16);
  // corners keep following, through a plain container too
  auto* profond = new TQSPanelArrondi(new QWidget(interieur));
  exterieur.SetCoinsArrondis(KQuatreCoins);
  EXPECT_EQ(interieur->GetCoinsArrondis(), KQuatreCoins);
  EXPECT_EQ(profond->GetCoinsArrondis(), KQuatreCoins);
  EXPECT_TRUE(interieur->GetParentCoinsArrondis());
}

TEST_F(PanneauxTest, TheRegionIsTheRectangleAndTheBorderIsFramedInTheStateColour) {
  TQSPanelArrondi panneau;
  panneau.resize(100, 50);
  panneau.SetRayonCourbure(20);
  panneau.SetCoinsArrondis(KQuatreCoins);
  panneau.SetBordure(true);
  panneau.SetLargeurBordure(3);
  panneau.GetCouleurBordure()->SetCouleurActive(clNavy);
  panneau.GetCouleurBordure()->SetCouleurInactive(clRed);
  QImage image = panneau.grab().toImage();
  essai::GarderCapture(&panneau, "PanelArrondi_normal");
  EXPECT_EQ(panneau.Region(), QRegion(0, 0, 100, 50));
  EXPECT_EQ(panneau.mask(), QRegion(0, 0, 100, 50));
  // A width of 3 covers columns 0 to 2 on the left and rows 0 to 2 at the top; column 3 and row 3
  // are the first inside pixels, checked below. Column 99 is the last one of a panel 100 wide.
  for (int x : {0, 1, 2}) EXPECT_EQ(image.pixelColor(x, 25), QCouleur(clNavy)) << x;
  EXPECT_EQ(image.pixelColor(99, 25), QCouleur(clNavy));
  EXPECT_EQ(image.pixelColor(50, 2), QCouleur(clNavy));
  EXPECT_NE(image.pixelColor(3, 25), QCouleur(clNavy));
  EXPECT_NE(image.pixelColor(50, 3), QCouleur(clNavy));
  panneau.setEnabled(false);
  image = panneau.grab().toImage();
  essai::GarderCapture(&panneau, "PanelArrondi_inactif");
  // The same border pixel changes colour with the enabled state alone; no property was set between
  // the two grabs.
  EXPECT_EQ(image.pixelColor(1, 25), QCouleur(clRed));
}

TEST_F(PanneauxTest, APanelManagingActivationSetsItsDescendantsOwnStates) {
  TQSSkinPanel panneau;
  panneau.GestionActivation = true;
  auto* edition = new QLineEdit(&panneau);
  auto* simple = new QWidget(&panneau);
  // Placed under a plain widget so that the panel has to walk down through containers, not just
  // its direct children.
  auto* caseACocher = new QCheckBox(simple);
  auto* imbrique = new TQSSkinPanel(&panneau);
  auto* garde = new QLineEdit(imbrique);
  int activations = 0;
  panneau.SetSurActivationB([&activations, &panneau](QObject* ASender) {
    EXPECT_EQ(ASender, &panneau);
    ++activations;
  });
  // isEnabled() is also false when a parent is disabled. WA_ForceDisabled marks a widget that was
  // itself disabled, which is what tells propagation from plain Qt inheritance.
  auto propre = [](QWidget* AControle) { return !AControle->testAttribute(Qt::WA_ForceDisabled); };
  panneau.SetEnabled(false);
  EXPECT_FALSE(propre(edition));
  EXPECT_FALSE(propre(caseACocher));
  EXPECT_FALSE(propre(imbrique));
  // the nested panel, without GestionActivation, leaves its children as they are
  EXPECT_TRUE(propre(garde));
  // Disabling does not call the handler; enabling calls it once, with the panel as sender.
  EXPECT_EQ(activations, 0);
  panneau.SetEnabled(true);
  EXPECT_EQ(activations, 1);
  EXPECT_TRUE(edition->isEnabled());
  EXPECT_TRUE(caseACocher->isEnabled());
  EXPECT_TRUE(garde->isEnabled());
  // without GestionActivation the children keep their own state
  TQSSkinPanel sans;
  auto* enfant = new QLineEdit(&sans);
  sans.SetEnabled(false);
  EXPECT_TRUE(propre(enfant));
  // an ignored control is neither changed nor entered
  QWidget conteneur;
  auto* ignore = new QWidget(&conteneur);
  auto* sous = new QLineEdit(ignore);
  QWidget* const ignores[] = {ignore};
  // Skipping a control skips its whole subtree: the line edit under the ignored widget is not in
  // the list, yet keeps its state.
  TQSTransmetteurActivation::TransmettreActivation(&conteneur, false, ignores);
  EXPECT_TRUE(propre(ignore));
  EXPECT_TRUE(propre(sous));
}

TEST_F(PanneauxTest, ABareFrameIsThreeHundredTwentyByTwoHundredForty) {
  TQSFrame frame;
  EXPECT_EQ(frame.size(), QSize(320, 240));
}

TEST_F(PanneauxTest, ResizingTellsPreResizeBeforePostResize) {
  TQSSkinPanel panneau;
  std::vector<std::string> trace;
  panneau.OnPreResize = [&trace, &panneau](QObject*) {
    // The width is already the new one when the first handler runs, so a handler cannot read the
    // old size from the panel here.
    trace.push_back("pre " + std::to_string(panneau.width()));
  };
  panneau.OnPostResize = [&trace](QObject*) { trace.push_back("post"); };
  panneau.resize(120, 40);
  panneau.show();
  // Qt holds back the resize event of a hidden widget until it is shown, so resize and show
  // together give one pair of calls.
  EXPECT_EQ(trace, (std::vector<std::string>{"pre 120", "post"}));
  essai::GarderCapture(&panneau, "SkinPanel_normal");
}

TEST_F(PanneauxTest, ASkinnedRoundedPanelTakesTheLightestShadeAndADarkBorder) {
  const TJeuxCouleurs& jeu = JeuxCouleursNommes()[6];
  // Declared before the panel, which is given its address, so that it is destroyed after the
  // panel.
  TQSbsSkinData skin;
  skin.SetSkinJeuxCouleurs(jeu);
  TQSSkinPanelArrondi panneau;
  panneau.resize(120, 60);
  panneau.SetBordure(true);
  panneau.SetLargeurBordure(2);
  // Before any skin: the default set's lightest shade.
  EXPECT_EQ(panneau.Couleur(), JeuCouleursSouris().CouleurLight);
  panneau.SetQSSkinData(&skin);
  EXPECT_EQ(panneau.Couleur(), jeu.CouleurLight);
  EXPECT_EQ(panneau.GetCouleurBordure()->GetCouleur(true), jeu.CouleurFoncee);
  EXPECT_EQ(panneau.GetCouleurBordure()->GetCouleur(false), jeu.CouleurFoncee);
  const QImage image = panneau.grab().toImage();
  essai::GarderCapture(&panneau, "SkinPanelArrondi");
  EXPECT_EQ(image.pixelColor(60, 30), QCouleur(jeu.CouleurLight));
  // Column 0 lies in the left border and row 59, the last of 60, in the bottom one; the point (60,
  // 30) above is well inside the fill.
  EXPECT_EQ(image.pixelColor(0, 30), QCouleur(jeu.CouleurFoncee));
  EXPECT_EQ(image.pixelColor(60, 59), QCouleur(jeu.CouleurFoncee));
}

TEST_F(PanneauxTest, ASkinnedRoundedPanelFindsItsSkinUpItsParents) {
  const TJeuxCouleurs& jeu = JeuxCouleursNommes()[3];
  TQSbsSkinData skin;
  skin.SetSkinJeuxCouleurs(jeu);
  TQSSkinPanel parent;
  parent.SetQSSkinData(&skin);
  auto* panneau = new TQSSkinPanelArrondi(&parent);
  panneau->SetCaption("Le service est arrêté");
  panneau->resize(200, 80);
  const QImage image = panneau->grab().toImage();
  // The panel was given no skin of its own. Its colour is read after the grab, so this test proves
  // the lookup up to the moment of painting, not before it.
  EXPECT_EQ(panneau->Couleur(), jeu.CouleurLight);
  // The caption is drawn over the fill.
  int encre = 0;
  // Row 40 is the middle of the 80 pixel height, where the caption is expected to cross; each
  // pixel unlike the fill counts as ink.
  for (int x = 0; x < 200; ++x) encre += image.pixelColor(x, 40) != QCouleur(jeu.CouleurLight);
  EXPECT_GT(encre, 0);
}

}  // namespace
}  // namespace calvane
