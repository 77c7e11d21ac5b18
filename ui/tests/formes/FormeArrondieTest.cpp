/*
 * Exercises the rounded form: scaling to the work area, border and title geometry, hit zones,
 * keys, maximising and skins. A work area set by hand replaces the screen's, so scaled sizes are
 * exact whatever the machine. The frame is computed from the client area outwards: a border all
 * round and a title band with a 4-pixel gap, the client height being kept when the band changes.
 * Points given to ZoneSous are measured from below the band, which therefore lies at negative
 * heights. The last tests give skins to the form and compare its shades, fonts and button pictures
 * with them.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "shared/images/JeuxCouleurs.h"
#include "ui/controls/QSFlatBoutonImage.h"
#include "ui/formes/QSFormArrondie.h"
#include "ui/formes/QSPanelTitre.h"
#include "ui/formes/QSSkinFormArrondie.h"
#include "ui/formes/QSSkinPanelTitre.h"
#include "ui/skin/ConversionQt.h"
#include "ui/skin/GestionSkin.h"
#include "ui/skin/QSbsSkinData.h"
#include "ui/tests/ApplicationEssai.h"

namespace calvane {
namespace {

class FormeArrondieTest : public testing::Test {
 protected:
  void SetUp() override { essai::AssurerApplication(); }
};

TEST_F(FormeArrondieTest, AFormTooLargeForItsWorkAreaIsShownScaled) {
  // The work area comes first, then the form: 1000 / 1250 gives 80 % and 700 / 700 gives 100 %,
  // and the smaller ratio wins.
  EXPECT_EQ(TQSCustomFormArrondie::RatioAjustement({1000, 700}, {1250, 700}), 80);
  TQSCustomFormArrondie grande;
  grande.SetZoneTravail([] { return QSize(1000, 700); });
  grande.resize(1250, 700);
  grande.show();
  EXPECT_TRUE(grande.Scaled());
  // Both sides take the one ratio: 1250 x 0.8 = 1000 and 700 x 0.8 = 560.
  EXPECT_EQ(grande.size(), QSize(1000, 560));
  TQSCustomFormArrondie petite;
  petite.SetZoneTravail([] { return QSize(1000, 700); });
  // Exactly the size of the work area still fits.
  petite.resize(1000, 700);
  petite.show();
  EXPECT_FALSE(petite.Scaled());
  EXPECT_EQ(petite.size(), QSize(1000, 700));
}

// Shown scaled, the form takes its controls with it: their edges and the fonts they set.
TEST_F(FormeArrondieTest, TheControlsOfAScaledFormShrinkWithIt) {
  TQSCustomFormArrondie forme;
  forme.SetZoneTravail([] { return QSize(1000, 700); });
  forme.resize(1250, 700);
  auto* panneau = new QWidget(forme.Client());
  panneau->setGeometry(100, 50, 600, 300);
  auto* libelle = new QLabel("Nom", panneau);
  // At 80 % the top 21 gives 16.8, so 17, and the bottom 62 gives 49.6, so 50: a height of 33.
  libelle->setGeometry(11, 21, 203, 41);
  QFont police("Liberation Sans");
  police.setPointSize(10);
  libelle->setFont(police);
  // The panel sets no font of its own, so its inherited size must come through unscaled, unlike
  // the label's, where 10 becomes 8.
  const int heritee = panneau->font().pointSize();
  forme.show();
  ASSERT_TRUE(forme.Scaled());
  EXPECT_EQ(panneau->geometry(), QRect(80, 40, 480, 240));
  // Each edge scaled and rounded: 11 -> 9, 11 + 203 -> 171.
  EXPECT_EQ(libelle->geometry(), QRect(9, 17, 162, 33));
  EXPECT_EQ(libelle->font().pointSize(), 8);
  EXPECT_EQ(panneau->font().pointSize(), heritee);
  // A form that fits keeps its controls as they are.
  TQSCustomFormArrondie petite;
  petite.SetZoneTravail([] { return QSize(1000, 700); });
  petite.resize(800, 600);
  auto* autre = new QWidget(petite.Client());
  autre->setGeometry(100, 50, 600, 300);
  petite.show();
  EXPECT_EQ(autre->geometry(), QRect(100, 50, 600, 300));
}

TEST_F(FormeArrondieTest, TheBorderWidthKeepsRoomForTheOutlineAndTheCorners) {
  struct Cas {
    int Rayon;
    int Demande;
    int Attendu;
  };
  // The results fit the largest of three values: 4, half the radius and the width asked. So radius
  // 10 gives 5, 6 asked beats 8 / 2, and radius 5 with 0 asked stays at 4.
  for (const Cas& cas : {Cas{8, 1, 4}, Cas{10, 1, 5}, Cas{8, 6, 6}, Cas{5, 0, 4}}) {
    TQSCustomFormArrondie forme;
    forme.SetRayonCourbure(cas.Rayon);
    forme.SetBorderWidth(cas.Demande);
    EXPECT_EQ(forme.BorderWidth(), cas.Attendu) << cas.Rayon << " " << cas.Demande;
  }
}

TEST_F(FormeArrondieTest, TheTitleBandComesAndGoesAroundAnUnchangedClientHeight) {
  TQSCustomFormArrondie forme;
  forme.SetClientHeight(100);
  const int avec = forme.height();
  const int bande = forme.BarreDeTitre()->height() + 4;
  EXPECT_EQ(forme.BarreDeTitre()->height(), 22);
  // 100 for the client, 8 for the borders and 26 for the band (22 + 4): 134.
  EXPECT_EQ(avec, 100 + 2 * 4 + bande);
  forme.SetAvecTitre(false);
  EXPECT_EQ(forme.ClientHeight(), 100);
  EXPECT_EQ(forme.height(), avec - bande);
  EXPECT_EQ(forme.Client()->geometry(), QRect(4, 4, forme.ClientWidth(), 100));
  forme.SetAvecTitre(true);
  EXPECT_EQ(forme.ClientHeight(), 100);
  EXPECT_EQ(forme.height(), avec);
  EXPECT_EQ(forme.Client()->y(), 4 + bande);
}

TEST_F(FormeArrondieTest, TheEdgesResizeOnlyWithinSevenPixelsOfAResizeableForm) {
  TQSCustomFormArrondie forme;
  // Halfway up, away from the corner zones.
  const int y = forme.ClientHeight() / 2;
  EXPECT_EQ(forme.ZoneSous({forme.width() - 7, y}), TZoneFormeArrondie::zfClient);
  forme.SetResizeable(true);
  EXPECT_EQ(forme.ZoneSous({forme.width() - 7, y}), TZoneFormeArrondie::zfDroite);
  // One pixel further in is the client again; on the left the limit falls between 7 and 8.
  EXPECT_EQ(forme.ZoneSous({forme.width() - 8, y}), TZoneFormeArrondie::zfClient);
  EXPECT_EQ(forme.ZoneSous({7, y}), TZoneFormeArrondie::zfGauche);
  EXPECT_EQ(forme.ZoneSous({8, y}), TZoneFormeArrondie::zfClient);
  const int largeur = forme.ClientWidth() + 2 * forme.BorderWidth();
  // The title band is left out, as ZoneSous counts heights from below it.
  const int hauteur = forme.ClientHeight() + 2 * forme.BorderWidth();
  EXPECT_EQ(forme.ZoneSous({largeur - 1, hauteur - 1}), TZoneFormeArrondie::zfBasDroite);
}

TEST_F(FormeArrondieTest, TheBandDragsTheWindowExceptOnItsVisibleButtons) {
  TQSCustomFormArrondie forme;
  const QRect titre = forme.RectangleTitre();
  EXPECT_EQ(titre.topLeft(), QPoint(0, -22 - 4));
  EXPECT_EQ(forme.ZoneSous(titre.topLeft() + QPoint(20, 10)), TZoneFormeArrondie::zfTitre);
  TQSFlatBoutonImage* fermer = forme.BarreDeTitre()->BoutonFermerControle();
  ASSERT_NE(fermer, nullptr);
  // The button's geometry is relative to the title panel, so the panel's corner is added to reach
  // the coordinates ZoneSous takes.
  const QPoint surFermer = titre.topLeft() + fermer->geometry().center();
  EXPECT_EQ(forme.ZoneSous(surFermer), TZoneFormeArrondie::zfBoutonTitre);
  // A hidden button gives its place back to the dragging zone.
  fermer->hide();
  EXPECT_EQ(forme.ZoneSous(surFermer), TZoneFormeArrondie::zfTitre);
}

TEST_F(FormeArrondieTest, EscapeInAnyControlClosesUnlessTheFormHandlesItsKeys) {
  for (const bool propre : {false, true}) {
    TQSCustomFormArrondie forme;
    auto* saisie = new QLineEdit(forme.Client());
    int vues = 0;
    // A handler set on OnKeyDown takes over Escape: the form stays open and the key is counted
    // once.
    if (propre) forme.OnKeyDown = [&vues](QObject*, int&, Qt::KeyboardModifiers) { ++vues; };
    forme.show();
    saisie->setFocus();
    QTest::keyClick(saisie, Qt::Key_Escape);
    EXPECT_EQ(forme.isVisible(), propre);
    EXPECT_EQ(vues, propre ? 1 : 0);
  }
}

TEST_F(FormeArrondieTest, MaximisingTwiceComesBackToNormalWithTheMatchingPicture) {
  TQSSkinFormArrondie forme;
  // Allows the maximise button; exactly one of it and the restore button is left unhidden in
  // either state.
  forme.SetMaximiser(true);
  TQSCustomPanelTitre* titre = forme.BarreDeTitre();
  forme.show();
  EXPECT_FALSE(titre->BoutonMaximiserControle()->isHidden());
  forme.BasculerMaximiser();
  EXPECT_TRUE(forme.windowState() & Qt::WindowMaximized);
  EXPECT_TRUE(titre->BoutonMaximiserControle()->isHidden());
  EXPECT_FALSE(titre->BoutonRestaurerControle()->isHidden());
  forme.BasculerMaximiser();
  EXPECT_FALSE(forme.windowState() & Qt::WindowMaximized);
  EXPECT_FALSE(titre->BoutonMaximiserControle()->isHidden());
  EXPECT_TRUE(titre->BoutonRestaurerControle()->isHidden());
}

TEST_F(FormeArrondieTest, TheTitleButtonsRunTheFormsHandlers) {
  TQSSkinFormArrondie forme;
  forme.SetDblClickTitreMaximiser(true);
  int fermetures = 0;
  forme.OnBoutonFermerTitreClick = [&fermetures](QObject*) { ++fermetures; };
  forme.show();
  QTest::mouseDClick(forme.BarreDeTitre(), Qt::LeftButton, {}, QPoint(20, 10));
  EXPECT_TRUE(forme.windowState() & Qt::WindowMaximized);
  forme.SetDblClickTitreMaximiser(false);
  EXPECT_FALSE(forme.DblClickTitreMaximiser());
  QTest::mouseClick(forme.BarreDeTitre()->BoutonFermerControle(), Qt::LeftButton, {}, QPoint(5, 5));
  // The handler runs in addition to the closing, not in its place.
  EXPECT_EQ(fermetures, 1);
  EXPECT_FALSE(forme.isVisible());
}

TEST_F(FormeArrondieTest, ANewTitleHeightMovesTheClientAreaAndKeepsItsHeight) {
  TQSCustomFormArrondie forme;
  forme.SetClientHeight(100);
  // Four repeats make the caption wrap onto more lines, which raises the title above its 22
  // pixels.
  forme.BarreDeTitre()->SetCaption(
      QString("Un titre bien trop long pour tenir sur une ligne ").repeated(4));
  EXPECT_GT(forme.BarreDeTitre()->height(), 22);
  EXPECT_TRUE(forme.TitreHauteurChangee());
  EXPECT_EQ(forme.ClientHeight(), 100);
  // Top border, title, then the gap under it.
  EXPECT_EQ(forme.Client()->y(), 4 + forme.BarreDeTitre()->height() + 4);
}

TEST_F(FormeArrondieTest, ASkinGivesItsBackgroundAndBorderAndTheTitleFollowsActivation) {
  TQSSkinFormArrondie forme;
  forme.SetCaption("Forme");
  TQSbsSkinData skin;
  skin.SetSkinJeuxCouleurs(JeuCouleursOlive());
  TQSbsSkinData* postee = nullptr;
  forme.OnPostInitSkinData = [&postee](TQSbsSkinData* ASkin) { postee = ASkin; };
  forme.SetQSSkinData(&skin);
  EXPECT_EQ(postee, &skin);
  EXPECT_EQ(forme.Color(), JeuCouleursOlive().CouleurLight);
  EXPECT_EQ(forme.GetCouleurBordure()->CouleurActive(), JeuCouleursOlive().CouleurFoncee);
  EXPECT_EQ(forme.BarreDeTitre()->Couleur(), JeuCouleursOlive().CouleurFoncee);
  // Called by hand, so the inactive shade is checked without moving the window activation.
  forme.SetTitreActif(false);
  EXPECT_EQ(forme.BarreDeTitre()->Couleur(), JeuCouleursOlive().CouleurMoyen1);
  // Back to active, as the pixel read in the band below expects the dark shade.
  forme.SetTitreActif(true);
  forme.show();
  essai::GarderCapture(&forme, "forme_arrondie");
  const QImage image = forme.grab().toImage();
  // the outline at the edge, the band's colour under the caption
  EXPECT_EQ(CouleurDe(image.pixelColor(0, 50)), JeuCouleursOlive().CouleurFoncee);
  EXPECT_EQ(CouleurDe(image.pixelColor(5, 50)), JeuCouleursOlive().CouleurLight);
  EXPECT_EQ(CouleurDe(image.pixelColor(6, 6)), JeuCouleursOlive().CouleurFoncee);
}

// A skinned form's title is a dialog box's: the skin's title font while active, its inactive
// font otherwise, and the skin's pictures on its buttons, from each skin it is given.
TEST_F(FormeArrondieTest, ASkinnedFormsTitleTakesTheSkinsFontsAndPictures) {
  // Declared before the form so that the skins it is given are destroyed after it.
  const TRef<TGestionSkinOutils> skins =
      Creer<TGestionSkinOutils>(TModuleRessources(CALVANE_RESSOURCES_IMAGES));
  TQSSkinFormArrondie forme;
  forme.SetCaption("Forme");
  auto* titre = dynamic_cast<TQSSkinPanelTitreDlg*>(forme.BarreDeTitre());
  ASSERT_NE(titre, nullptr);
  // Two skins in turn on the same form: the second must replace the fonts and pictures of the
  // first.
  for (const int numero : {1, 0}) {
    SCOPED_TRACE(numero);
    TQSbsSkinData* skin = skins->GetSkinData(numero);
    // Fonts up to index 6 are read below, so seven are needed.
    ASSERT_GE(skin->NombrePolices(), 7);
    forme.SetQSSkinData(skin);
    // Font 3 is the active title's, font 6 the inactive one's.
    for (const auto& [actif, police] : {std::pair{true, 3}, std::pair{false, 6}}) {
      forme.SetTitreActif(actif);
      const TPoliceSkin& attendue = skin->Police(police);
      EXPECT_EQ(titre->font().family(), attendue.Police.family()) << police;
      EXPECT_EQ(titre->font().pointSize(), attendue.Police.pointSize()) << police;
      EXPECT_EQ(titre->font().bold(), attendue.Police.bold()) << police;
      EXPECT_EQ(titre->Libelle()->palette().color(QPalette::WindowText), QCouleur(attendue.Couleur))
          << police;
    }
    // The loop ends on the inactive state, which has another shade.
    forme.SetTitreActif(true);
    EXPECT_EQ(titre->Couleur(), skin->SkinJeuxCouleurs().CouleurFoncee);
    const TImage32* croix = skin->Image("CroixPourFermetureFenetre");
    ASSERT_NE(croix, nullptr);
    // Given the same size and picture as the close button, so that the state pictures can be
    // compared directly.
    TQSFlatBoutonImage reference;
    reference.resize(titre->BoutonFermerControle()->size());
    reference.SetImage(*croix, false);
    EXPECT_EQ(titre->BoutonFermerControle()->ImageEtat(), reference.ImageEtat());
  }
}

}  // namespace
}  // namespace calvane
