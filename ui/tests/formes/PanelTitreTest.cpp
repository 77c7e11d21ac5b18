/*
 * Drives a title band widget through its setters and reads back the geometry, state and pictures
 * of its child controls, then does the same for its skinned variants, its caption label and its
 * hint balloon. The fixture gives a band of known size, so button positions are checked as exact
 * pixels, while caption heights are computed from the label's font. Changing a property places the
 * controls again at once; a child hidden or added directly through Qt is followed by an explicit
 * AjusterPositions. The balloon tests call the hover, show and hide steps themselves instead of
 * waiting for timers.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/objet/DictionnaireExtensions.h"
#include "shared/images/JeuxCouleurs.h"
#include "ui/controls/QSFlatBoutonImage.h"
#include "ui/controls/QSHint.h"
#include "ui/formes/QSFormArrondie.h"
#include "ui/formes/QSPanelTitre.h"
#include "ui/formes/QSSkinPanelTitre.h"
#include "ui/skin/GestionCacheImages.h"
#include "ui/skin/GestionSkin.h"
#include "ui/skin/QSbsSkinData.h"
#include "ui/tests/ApplicationEssai.h"

namespace calvane {
namespace {

// Members are built in declaration order and destroyed in reverse, so FApplication must stay above
// FTitre: a QWidget needs a QApplication when it is constructed.
class PanelTitreTest : public testing::Test {
 protected:
  // The expected positions count from this width: place n from the right is at 300 - 26 * n. 22 is
  // also the height the band returns to with a one-line caption.
  void SetUp() override { FTitre.resize(300, 22); }
  // The application comes before the panel, whatever test runs first.
  struct TApplication {
    TApplication() { essai::AssurerApplication(); }
  } FApplication;
  TQSCustomPanelTitre FTitre;
};

TEST_F(PanelTitreTest, ButtonsArePlacedFromTheRight) {
  FTitre.SetBoutonFermer(true);
  FTitre.SetBoutonAide(true);
  // A button is 18 wide and a place takes 26, which leaves 8 pixels between buttons and at the
  // right edge: 300 - 26 = 274, then 274 - 26 = 248.
  EXPECT_EQ(FTitre.BoutonFermerControle()->x(), 274);
  EXPECT_EQ(FTitre.BoutonAideControle()->x(), 248);
  EXPECT_EQ(FTitre.BoutonFermerControle()->size(), QSize(18, 18));
  FTitre.SetBoutonFermer(false);
  // Switching a button off makes its accessor return null, so a pointer read earlier must not be
  // kept across the call. The help button moves into the freed place without any further call.
  EXPECT_EQ(FTitre.BoutonFermerControle(), nullptr);
  EXPECT_EQ(FTitre.BoutonAideControle()->x(), 274);
}

TEST_F(PanelTitreTest, NamedButtonsGoAtTheirPositionAndHiddenOnesTakeNoPlace) {
  FTitre.SetBoutonFermer(true);
  // Position -1 appends and 0 inserts ahead of the other named buttons, all of them after the
  // standard ones. With the close button at 274, the order C, A, B gives 248, 222 and 196.
  TQSFlatBoutonImage* a = FTitre.AjouterBoutonPerso(-1, "A");
  TQSFlatBoutonImage* b = FTitre.AjouterBoutonPerso(-1, "B");
  TQSFlatBoutonImage* c = FTitre.AjouterBoutonPerso(0, "C");
  EXPECT_EQ(c->x(), 248);
  EXPECT_EQ(a->x(), 222);
  EXPECT_EQ(b->x(), 196);
  EXPECT_EQ(FTitre.GetBoutonPerso("A"), a);
  // The band itself is never shown here, so isVisible() is false for all its buttons and can't
  // decide who takes a place. Only a button hidden on its own account is skipped, which moves B
  // from 196 to 222.
  a->hide();
  FTitre.AjusterPositions();
  EXPECT_EQ(b->x(), 222);
  FTitre.SupprimerBoutonPerso("C");
  EXPECT_EQ(FTitre.GetBoutonPerso("C"), nullptr);
  EXPECT_EQ(b->x(), 248);
  // Removing an unknown name must simply return; the test passes if this call neither throws nor
  // crashes.
  FTitre.SupprimerBoutonPerso("inconnu");
}

TEST_F(PanelTitreTest, TheHeightChangeIsToldOnlyWhenTheHeightChanges) {
  std::vector<std::pair<int, int>> changements;
  FTitre.SurHauteurChange = [&changements](QObject*, int AAncienne, int ANouvelle) {
    changements.emplace_back(AAncienne, ANouvelle);
  };
  FTitre.SetCaption("Court");
  FTitre.SetCaption("Court aussi");
  EXPECT_TRUE(changements.empty());
  // Three copies can't fit in 300 pixels, so the caption wraps and the band grows. The whole
  // change must be told once, from 22 straight to the final height, with no intermediate value.
  FTitre.SetCaption(QString("Un titre trop long pour tenir sur une seule ligne ").repeated(3));
  ASSERT_EQ(changements.size(), 1U);
  EXPECT_EQ(changements[0].first, 22);
  EXPECT_EQ(changements[0].second, FTitre.height());
  EXPECT_EQ(FTitre.height(), FTitre.Libelle()->height() + 8);
  // Shrinking back counts as a change too and brings the second notification.
  FTitre.SetCaption("Court");
  EXPECT_EQ(changements.size(), 2U);
  EXPECT_EQ(FTitre.height(), 22);
}

TEST_F(PanelTitreTest, EveryStandardButtonHasItsPlaceFromTheRight) {
  // The setters are called in another order than the one expected below, which shows that a
  // button's place depends on its kind and not on when it was switched on.
  FTitre.SetBoutonAssistant(true);
  FTitre.SetBoutonPhoto(true);
  FTitre.SetBoutonContact(true);
  FTitre.SetBoutonPunaise(true);
  FTitre.SetBoutonAide(true);
  FTitre.SetBoutonConfiguration(true);
  FTitre.SetBoutonMaximiser(true);
  FTitre.SetBoutonPleinEcran(true);
  FTitre.SetBoutonFermer(true);
  FTitre.SetBasculeCours(true);
  TQSFlatBoutonImage* perso = FTitre.AjouterBoutonPerso(-1, "A");
  // Listed from the right edge leftwards. The named button comes last, after every standard one.
  const std::vector<QWidget*> ordre = {FTitre.BoutonFermerControle(),
                                       FTitre.BoutonPleinEcranControle(),
                                       FTitre.BoutonMaximiserControle(),
                                       FTitre.BoutonConfigurationControle(),
                                       FTitre.BoutonAideControle(),
                                       FTitre.BoutonPunaiseControle(),
                                       FTitre.BoutonContactControle(),
                                       FTitre.BoutonPhotoControle(),
                                       FTitre.BoutonAssistantControle(),
                                       FTitre.BasculeCoursControle(),
                                       perso};
  // Index 0 gives 274 and index 10 gives 300 - 286 = 14, so the eleven buttons just fit in the
  // band.
  for (size_t i = 0; i < ordre.size(); ++i) EXPECT_EQ(ordre[i]->x(), 300 - 26 * int(i + 1)) << i;
  // Restore shares the place of maximise instead of taking one of its own, which is why it is
  // absent from the list.
  EXPECT_EQ(FTitre.BoutonRestaurerControle()->x(), FTitre.BoutonMaximiserControle()->x());
}

TEST_F(PanelTitreTest, ToggleButtonsStayDownAndTheCourseSwitchFollowsTheSelection) {
  int punaise = 0;
  int bascule = 0;
  FTitre.OnPunaiseClick = [&](QObject*) { ++punaise; };
  FTitre.OnBasculeCoursClick = [&](QObject*) { ++bascule; };
  FTitre.SetBoutonPunaise(true);
  // The point is inside the 18 by 18 button. The first click leaves it down and the second
  // releases it.
  QTest::mouseClick(FTitre.BoutonPunaiseControle(), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(punaise, 1);
  EXPECT_TRUE(FTitre.BoutonPunaiseControle()->Down());
  QTest::mouseClick(FTitre.BoutonPunaiseControle(), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_FALSE(FTitre.BoutonPunaiseControle()->Down());
  // The switch shows the opposite of the property: selection off means button down. It is set
  // before the button exists, so the button must take its state on creation.
  FTitre.SetAfficherCoursSelection(false);
  FTitre.SetBasculeCours(true);
  EXPECT_TRUE(FTitre.BasculeCoursControle()->Down());
  QTest::mouseClick(FTitre.BasculeCoursControle(), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_TRUE(FTitre.AfficherCoursSelection());
  EXPECT_FALSE(FTitre.BasculeCoursControle()->Down());
  // A count of one also shows that creating the switch in its down position did not run the event;
  // only the click did.
  EXPECT_EQ(bascule, 1);
}

TEST_F(PanelTitreTest, ThePictureGoesLeftAndTheCaptionAfterIt) {
  FTitre.SetCaption("Titre");
  EXPECT_EQ(FTitre.Libelle()->x(), 8);
  FTitre.SetImage(TImage32(18, 18, 0xFFFF00FFu));
  ASSERT_NE(FTitre.ImageControle(), nullptr);
  // The picture takes the caption's former x of 8 and ends at 8 + 18 = 26; the caption starts 8
  // pixels further, at 34.
  EXPECT_EQ(FTitre.ImageControle()->geometry(), QRect(8, 2, 18, 18));
  EXPECT_EQ(FTitre.Libelle()->x(), 26 + 8);
  // An empty image removes the picture control altogether, and the caption goes back to the left.
  FTitre.SetImage(TImage32());
  EXPECT_EQ(FTitre.ImageControle(), nullptr);
  EXPECT_EQ(FTitre.Libelle()->x(), 8);
}

TEST_F(PanelTitreTest, AnOverflowingCaptionWrapsOrGoesAboveTheOtherControl) {
  const QString texteLong = QString("Un titre bien trop long pour la place ").repeated(3);
  FTitre.SetBoutonFermer(true);
  // short: one line
  FTitre.SetCaption("Court");
  EXPECT_FALSE(FTitre.CaptionDeborde());
  EXPECT_EQ(FTitre.height(), std::max(FTitre.Libelle()->height() + 8, 22));
  // alone: the caption wraps
  FTitre.SetCaption(texteLong);
  EXPECT_TRUE(FTitre.CaptionDeborde());
  EXPECT_TRUE(FTitre.Libelle()->wordWrap());
  EXPECT_GT(FTitre.Libelle()->height(), FTitre.Libelle()->fontMetrics().height());
  EXPECT_EQ(FTitre.height(), std::max(FTitre.Libelle()->height() + 8, 22));
  // beside another control: one line, and the control goes under it
  QWidget autre(&FTitre);
  // The control is a local with the band as parent. It is destroyed at the end of the body, before
  // the fixture's band, and takes itself off the parent's children, so it is not deleted twice.
  autre.setGeometry(150, 0, 60, 16);
  autre.show();
  FTitre.AjusterPositions();
  EXPECT_FALSE(FTitre.Libelle()->wordWrap());
  EXPECT_EQ(FTitre.Libelle()->height(), FTitre.Libelle()->fontMetrics().height());
  // The control starts 8 pixels below the label's height and is 16 high, with 4 left under it: 8 +
  // 16 + 4 = 28.
  EXPECT_EQ(FTitre.height(), std::max(FTitre.Libelle()->height() + 28, 22));
  EXPECT_EQ(autre.y(), FTitre.Libelle()->height() + 8);
}

// Kept on one line beside another control, a caption too long for its place shows its words
// up to the last that fits, then an ellipsis; a caption that fits shows whole.
TEST_F(PanelTitreTest, ACaptionOnOneLineIsCutAfterItsLastWordThatFits) {
  FTitre.SetBoutonFermer(true);
  QWidget autre(&FTitre);
  autre.setGeometry(150, 0, 60, 16);
  autre.show();
  FTitre.SetCaption("Court");
  EXPECT_EQ(FTitre.Libelle()->LignesAffichees(), QStringList{"Court"});
  const QString texte("Choix du serveur dont on veut modifier les parametres de publication");
  FTitre.SetCaption(texte);
  // These two conditions make the rest meaningful: on a wrapped label, or with a text that fits,
  // there would be no cut to look at.
  ASSERT_FALSE(FTitre.Libelle()->wordWrap());
  ASSERT_GT(FTitre.Libelle()->LargeurCaption(), FTitre.Libelle()->width());
  const QStringList lignes = FTitre.Libelle()->LignesAffichees();
  ASSERT_EQ(lignes.size(), 1);
  const QString& affichee = lignes[0];
  ASSERT_TRUE(affichee.endsWith(QString::fromUtf8("…")));
  // The ellipsis is a single character, so dropping one leaves the words alone. Finding them
  // followed by a space in the full text proves the cut falls between two words.
  const QString mots = affichee.chopped(1);
  EXPECT_TRUE(texte.startsWith(mots + ' ')) << mots.toStdString();
  const QFontMetrics metriques = FTitre.Libelle()->fontMetrics();
  EXPECT_LE(metriques.horizontalAdvance(affichee), FTitre.Libelle()->width());
  // One word more would not fit.
  const QString plus = texte.left(texte.indexOf(' ', mots.size() + 1)) + QString::fromUtf8("…");
  // The search starts past the space that follows the kept words, so it finds the end of the next
  // one: for "Choix du", 8 characters, it starts at 9, finds 16 and gives "Choix du serveur". With
  // no space left, indexOf gives -1 and left() returns the whole text.
  EXPECT_GT(metriques.horizontalAdvance(plus), FTitre.Libelle()->width());
}

// Wrapped on more lines than its height shows, the last line shown ends with the ellipsis.
TEST(EllipsisLabelTest, TheLastWrappedLineThatShowsEndsWithTheEllipsis) {
  essai::AssurerApplication();
  TEllipsisLabel libelle;
  libelle.setWordWrap(true);
  libelle.setText("un deux trois quatre cinq six sept huit neuf dix onze douze treize");
  const QFontMetrics metriques = libelle.fontMetrics();
  // Four words wide and two lines high is too small for thirteen words, so text is left over after
  // the second line.
  libelle.resize(metriques.horizontalAdvance("un deux trois quatre"), 2 * metriques.height());
  const QStringList lignes = libelle.LignesAffichees();
  ASSERT_EQ(lignes.size(), 2);
  EXPECT_FALSE(lignes[0].endsWith(QString::fromUtf8("…")));
  EXPECT_TRUE(lignes[1].endsWith(QString::fromUtf8("…")));
  // The ellipsis counts in the width: words must give way to it so that the line still fits.
  EXPECT_LE(metriques.horizontalAdvance(lignes[1]), libelle.width());
  libelle.resize(libelle.width(), 20 * metriques.height());
  // Twenty lines are more than thirteen words can fill. Joining with a space restores the text, so
  // wrapping drops only the space at each break.
  EXPECT_EQ(libelle.LignesAffichees().join(' '), libelle.text());
}

TEST_F(PanelTitreTest, TheGradientIsOnByDefaultButNotOnTheWindowsBands) {
  EXPECT_TRUE(FTitre.Degrade());
  EXPECT_EQ(FTitre.CouleurDebutDegrade(), 0x000000FFU);
  EXPECT_EQ(FTitre.CouleurFinDegrade(), 0x00008000U);
  // Setting the plain colour must not switch the gradient off: the two ends of the band still
  // differ afterwards. The band has no button or caption here, so the sampled pixels are bare
  // background, and grab() paints it without showing it.
  FTitre.SetCouleur(0x00737373);
  const QImage degrade = FTitre.grab().toImage();
  EXPECT_NE(degrade.pixelColor(1, 10), degrade.pixelColor(298, 10));
  essai::GarderCapture(&FTitre, "titre_degrade");
  FTitre.SetDegrade(false);
  const QImage uni = FTitre.grab().toImage();
  EXPECT_EQ(uni.pixelColor(20, 10), uni.pixelColor(280, 10));
  TQSCustomFormArrondie forme;
  EXPECT_FALSE(forme.BarreDeTitre()->Degrade());
}

TEST_F(PanelTitreTest, TheConfigurationButtonsStateAndHintFollowItsProperties) {
  EXPECT_FALSE(FTitre.BoutonConfigurationEnabled());
  // The hint is given before the button exists, so the band has to keep it and apply it on
  // creation. The enabled state reads false until there is a button.
  FTitre.SetHintBoutonConfiguration("Options");
  FTitre.SetBoutonConfiguration(true);
  EXPECT_TRUE(FTitre.BoutonConfigurationEnabled());
  EXPECT_EQ(FTitre.BoutonConfigurationControle()->toolTip(), "Options");
  FTitre.SetBoutonConfigurationEnabled(false);
  EXPECT_FALSE(FTitre.BoutonConfigurationControle()->isEnabled());
  // without a help sheet the help button runs its event
  bool aide = false;
  FTitre.OnAideClick = [&](QObject*) { aide = true; };
  FTitre.SetBoutonAide(true);
  // Naming a sheet is not enough to take the click away from OnAideClick: none is found here, the
  // hint stays empty and the event still runs.
  FTitre.SetIdentifiantAide("MFicheSansService");
  EXPECT_EQ(FTitre.HintBoutonAide(), "");
  QTest::mouseClick(FTitre.BoutonAideControle(), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_TRUE(aide);
}

TEST(SkinPanelTitreTest, EachKindOfSkinnedTitleTakesItsColours) {
  essai::AssurerApplication();
  // Declared before the bands that receive its address, so that it outlives them.
  TQSbsSkinData skin;
  skin.SetSkinJeuxCouleurs(JeuCouleursOlive());
  const TJeuxCouleurs& jeu = JeuCouleursOlive();
  TQSSkinPanelTitre titre;
  titre.SetQSSkinData(&skin);
  EXPECT_EQ(titre.Couleur(), jeu.CouleurFoncee);
  EXPECT_EQ(titre.CouleurDebutDegrade(), jeu.CouleurFoncee);
  EXPECT_EQ(titre.CouleurFinDegrade(), jeu.CouleurMoyen1);
  // Changing the kind after the skin is set must recolour at once. Both ends get the same colour,
  // which gives a flat band.
  titre.SetTypeTitre(EnumTypeTitre::TT_Secondaire);
  EXPECT_EQ(titre.CouleurDebutDegrade(), jeu.CouleurMoyen1);
  EXPECT_EQ(titre.CouleurFinDegrade(), jeu.CouleurMoyen1);
  EXPECT_EQ(titre.Couleur(), jeu.CouleurMoyen1);
  TQSSkinPanelTitreDlg dialogue;
  EXPECT_FALSE(dialogue.Degrade());
  dialogue.SetQSSkinData(&skin);
  EXPECT_EQ(dialogue.Couleur(), jeu.CouleurFoncee);
  // Losing activity also recolours without setting the skin again.
  dialogue.SetActive(false);
  EXPECT_EQ(dialogue.Couleur(), jeu.CouleurMoyen1);
  EXPECT_EQ(dialogue.CouleurDebutDegrade(), dialogue.CouleurFinDegrade());
}

// A state picture: transparent in its corner, drawn within.
void VerifierImageBouton(const TQSFlatBoutonImage* ABouton) {
  // A failed ASSERT leaves only this function, not the test that called it, so the caller goes on
  // to the next button.
  ASSERT_NE(ABouton, nullptr);
  const QImage& image = ABouton->ImageEtat();
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.size(), QSize(18, 18));
  EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
  int dessines = 0;
  // Each comparison adds 0 or 1, so this counts the pixels more than half opaque; over 10 of the
  // 324 means something is really drawn.
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) dessines += qAlpha(image.pixel(x, y)) > 128;
  EXPECT_GT(dessines, 10);
}

// Without a module of its own, a title band takes the program's pictures from its image cache;
// a program without one leaves the buttons bare.
TEST(PanelTitreImages, TheStandardButtonsTakeTheProgramsPicturesThroughItsImageCache) {
  essai::AssurerApplication();
  {
    // This band lives and dies before the cache is registered, which gives the bare case.
    TQSCustomPanelTitre nu;
    nu.SetBoutonFermer(true);
    EXPECT_TRUE(nu.BoutonFermerControle()->ImageEtat().isNull());
  }
  TSingletonDictionnaireExtensions::AjouterExtension(
      IGestionCacheImages::IID,
      TRef<IInterface>(
          Creer<TGestionCacheImages>(TModuleRessources(CALVANE_RESSOURCES_IMAGES)).get()));
  TQSCustomPanelTitre titre;
  titre.resize(300, 22);
  titre.SetBoutonFermer(true);
  titre.SetBoutonAide(true);
  titre.SetBoutonConfiguration(true);
  titre.SetBoutonMaximiser(true);
  VerifierImageBouton(titre.BoutonFermerControle());
  VerifierImageBouton(titre.BoutonAideControle());
  VerifierImageBouton(titre.BoutonConfigurationControle());
  VerifierImageBouton(titre.BoutonMaximiserControle());
  // The close button's cross runs through its middle, dark on nothing.
  EXPECT_LT(qGray(titre.BoutonFermerControle()->ImageEtat().pixel(8, 8)), 80);
  titre.setStyleSheet("background: #737373");
  essai::GarderCapture(&titre, "bande_titre_images");
  // The dictionary is shared by the whole process. A cache left in it would give pictures to later
  // bands expected to be bare, starting with the first one of this test if it is repeated.
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionCacheImages::IID);
}

// Every skin holds the title bands' pictures, which a skinned band takes for its buttons.
TEST(PanelTitreImages, ASkinnedBandTakesItsButtonsPicturesFromItsSkin) {
  essai::AssurerApplication();
  const TRef<TGestionSkinOutils> skins =
      Creer<TGestionSkinOutils>(TModuleRessources(CALVANE_RESSOURCES_IMAGES));
  for (const std::string& nom : TGestionSkin::NomsImagesCommunes()) {
    SCOPED_TRACE(nom);
    const TImage32* image = skins->GetImageSkin(nom, 1);
    ASSERT_NE(image, nullptr);
    // A picture is a strip of six 18-pixel squares, 108 by 18; a button shows one square at a
    // time.
    EXPECT_EQ(image->Largeur(), 6 * 18);
    EXPECT_EQ(image->Hauteur(), 18);
  }
  TQSSkinPanelTitreDlg dialogue;
  dialogue.SetBoutonFermer(true);
  EXPECT_TRUE(dialogue.BoutonFermerControle()->ImageEtat().isNull());
  // The button already exists when the skin arrives, so setting the skin has to refresh existing
  // buttons, not only those made later.
  dialogue.SetQSSkinData(skins->GetSkinData(1));
  VerifierImageBouton(dialogue.BoutonFermerControle());
}

TEST_F(PanelTitreTest, ABalloonOverTheCloseButtonGoesWithinTwoAndAHalfSeconds) {
  FTitre.SetBoutonFermer(true);
  FTitre.SetBoutonAide(true);
  FTitre.BoutonFermerControle()->setToolTip("Fermer la fenêtre");
  FTitre.show();
  TQSFlatBoutonImage* fermer = FTitre.BoutonFermerControle();
  // True means the hovered control has changed, and the display timer starts. Moving within the
  // same control returns false.
  EXPECT_TRUE(FTitre.SurvolerControle(fermer->x() + 5, 5));
  EXPECT_TRUE(FTitre.MinuterieAffichage().isActive());
  EXPECT_FALSE(FTitre.SurvolerControle(fermer->x() + 6, 6)) << "the same control";
  // Called directly, in place of the display timer running out.
  FTitre.AfficherBulle(fermer->mapToGlobal(QPoint(5, 5)));
  ASSERT_NE(FTitre.Bulle(), nullptr);
  EXPECT_TRUE(FTitre.Bulle()->isVisible());
  EXPECT_EQ(FTitre.Bulle()->Texte(), "Fermer la fenêtre");
  essai::GarderCapture(FTitre.Bulle(), "bulle");
  EXPECT_TRUE(FTitre.MinuterieMasquage().isActive());
  EXPECT_LE(FTitre.MinuterieMasquage().interval(), 2500);
  // its delay runs out
  FTitre.MasquerBulle();
  EXPECT_EQ(FTitre.Bulle(), nullptr);
  // a control without hint shows none; leaving the buttons forgets the balloon
  FTitre.SurvolerControle(FTitre.BoutonAideControle()->x() + 5, 5);
  FTitre.AfficherBulle(FTitre.BoutonAideControle()->mapToGlobal(QPoint(5, 5)));
  EXPECT_EQ(FTitre.Bulle(), nullptr);
  // A point outside the band is on no control. That still counts as a change, and it stops the
  // pending display.
  EXPECT_TRUE(FTitre.SurvolerControle(-1, -1));
  EXPECT_FALSE(FTitre.MinuterieAffichage().isActive());
}

TEST(BulleTest, TheBalloonTouchesItsControlWithItsTailTowardsIt) {
  const QRect controle(100, 100, 50, 20);
  const QRect ecran(0, 0, 1000, 800);
  struct Cas {
    const char* Nom;
    QRect Bulle;
    QRect Attendue;
    int Orientation;
  };
  // The control covers x 100 to 150 and y 100 to 120. Below it, a balloon goes to y 120; above it,
  // to 100 - 30 = 70. In the third case the right edge goes to the middle, 125, so x is 125 - 80 =
  // 45. In the last, 960 + 80 passes the screen's 1000, so x is pulled back to 920.
  const Cas cas[] = {
      // moved up to touch the control's bottom, its tail at its top-left
      {"dessous à droite", QRect(110, 150, 80, 30), QRect(110, 120, 80, 30), 0},
      // moved down to touch the control's top
      {"au-dessus", QRect(110, 20, 80, 30), QRect(110, 70, 80, 30), 2},
      // left of the control and past its right: its right edge at the control's middle
      {"dessous à gauche", QRect(90, 130, 80, 30), QRect(45, 120, 80, 30), 1},
      {"contre le bord droit", QRect(960, 150, 80, 30), QRect(920, 120, 80, 30), 0},
  };
  for (const Cas& un : cas) {
    SCOPED_TRACE(un.Nom);
    // Placer moves the rectangle it is given and returns the side of the tail, so it works on a
    // copy of the constant case.
    QRect bulle = un.Bulle;
    EXPECT_EQ(TQSHintBulle::Placer(bulle, controle, ecran), un.Orientation);
    EXPECT_EQ(bulle, un.Attendue);
  }
}

TEST(BulleTest, ANarrowTextGivesARadiusOfHalfItsWidth) {
  essai::AssurerApplication();
  TQSHintBulle bulle;
  const QRect texte =
      bulle.fontMetrics().boundingRect(QRect(0, 0, 200, 10000), Qt::TextWordWrap, "i");
  // Half of a width under 16 is under 8, the radius a wide text gets, so this text must reduce it.
  ASSERT_LT(texte.width(), 16);
  const QRect place = bulle.CalcHintRect(250, "i");
  EXPECT_EQ(bulle.Rayon(), std::min(texte.width() / 2, texte.height() / 2));
  // The radius is added on both sides in width only, and a fixed 10 in both directions. A text 4
  // wide would give radius 2 and a width of 4 + 4 + 10 = 18.
  EXPECT_EQ(place.width(), texte.width() + 2 * bulle.Rayon() + 10);
  EXPECT_EQ(place.height(), texte.height() + 10);
  bulle.CalcHintRect(250, "Un texte bien plus large que seize pixels");
  EXPECT_EQ(bulle.Rayon(), 8);
}

// Typing hides a shown balloon unless its properties leave it to the mouse; a click, the wheel,
// a move over a frame or the application's deactivation always hide it; a plain move never.
TEST(BulleTest, WhatHidesItDependsOnWhetherTheKeyboardCounts) {
  essai::AssurerApplication();
  struct Cas {
    const char* Nom;
    // A function rather than an event, because each case runs twice and needs a fresh event each
    // time.
    std::function<std::unique_ptr<QEvent>()> Evenement;
    bool CacheSensible;
    bool CacheInsensible;
  };
  const auto souris = [](QEvent::Type AType) {
    return [AType] {
      return std::make_unique<QMouseEvent>(AType, QPointF(3, 3), QPointF(3, 3), Qt::LeftButton,
                                           Qt::LeftButton, Qt::NoModifier);
    };
  };
  const Cas cas[] = {
      {"touche",
       [] { return std::make_unique<QKeyEvent>(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"); },
       true, false},
      {"touche relâchée",
       [] {
         return std::make_unique<QKeyEvent>(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, "a");
       },
       true, false},
      {"clic", souris(QEvent::MouseButtonPress), true, true},
      {"bouton relâché", souris(QEvent::MouseButtonRelease), true, true},
      {"double clic", souris(QEvent::MouseButtonDblClick), true, true},
      {"déplacement", souris(QEvent::MouseMove), false, false},
      {"déplacement sur le cadre", souris(QEvent::NonClientAreaMouseMove), true, true},
      {"molette",
       [] {
         return std::make_unique<QWheelEvent>(QPointF(3, 3), QPointF(3, 3), QPoint(),
                                              QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                                              Qt::NoScrollPhase, false);
       },
       true, true},
      {"désactivation", [] { return std::make_unique<QEvent>(QEvent::ApplicationDeactivate); },
       true, true},
  };
  QWidget cible;
  cible.resize(50, 20);
  cible.show();
  for (const Cas& un : cas) {
    for (const bool sensible : {true, false}) {
      SCOPED_TRACE(std::string(un.Nom) + (sensible ? " sensible" : " insensible"));
      // Declared before the balloon that receives its address, so it is destroyed after it.
      TQSHintProprietes proprietes;
      proprietes.SensibleClavier = sensible;
      TQSHintBulle bulle;
      bulle.ActivateHintData(QRect(0, 0, 80, 30), "Fermer", {&proprietes, &cible});
      // Without this, a balloon that never appeared would pass for one hidden by the event.
      ASSERT_TRUE(bulle.isVisible());
      const std::unique_ptr<QEvent> evenement = un.Evenement();
      // The event goes to the target and not to the balloon, which must therefore notice events
      // meant for another widget. sendEvent returns once it is handled, so visibility can be read
      // immediately.
      QApplication::sendEvent(&cible, evenement.get());
      EXPECT_EQ(!bulle.isVisible(), sensible ? un.CacheSensible : un.CacheInsensible);
    }
  }
}

}  // namespace
}  // namespace calvane
