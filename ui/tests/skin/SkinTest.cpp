/*
 * Checks how a skin travels through a tree of widgets and how the skin data recolours its
 * pictures. A control without a skin finds one by climbing its parents, and a skin set on a form
 * goes down to its descendants. The other tests work on the skin data alone: its fonts, the key of
 * a colour set, and which pictures change when the set does. Small three-pixel pictures make each
 * recolouring readable.
 */
#include <gtest/gtest.h>

#include <QWidget>
#include <memory>

#include "ui/controls/QSFrame.h"
#include "ui/controls/QSSkinPanel.h"
#include "ui/skin/QSbsSkinData.h"
#include "ui/tests/ApplicationEssai.h"

namespace calvane {
namespace {

class SkinTest : public testing::Test {
 protected:
  void SetUp() override { essai::AssurerApplication(); }
};

TEST_F(SkinTest, AControlFindsTheFormsSkinThroughAPlainPanel) {
  // Declared before the form, so that it is destroyed after the widgets that point to it.
  TQSbsSkinData skin;
  auto fiche = std::make_unique<TQSSkinFrame>(nullptr, &skin);
  auto* simple = new QWidget(fiche.get());
  // Qt's parent owns its children, so the raw pointers are freed with the form.
  auto* panneau = new TQSSkinPanel(simple);
  // Building the panel looks for nothing; only Init climbs the parents, here past a plain QWidget
  // that knows no skin.
  EXPECT_FALSE(panneau->IsInitialized());
  ASSERT_TRUE(panneau->QSSkinInformations().Init());
  EXPECT_EQ(panneau->GetQSSkinData(), &skin);
  // Starts non-null, so that the failed search is seen to reset it.
  TQSbsSkinData* trouvee = &skin;
  QWidget seul;
  EXPECT_FALSE(TOutilSkinnable::ChercherSkinData(&seul, trouvee));
  EXPECT_EQ(trouvee, nullptr);
}

TEST_F(SkinTest, ASkinSetOnAFormReachesTheDescendantsWithoutOneAndNullReachesAll) {
  TQSbsSkinData skin, autre;
  auto fiche = std::make_unique<TQSSkinFrame>();
  auto* simple = new QWidget(fiche.get());
  auto* sans = new TQSSkinPanel(simple);
  auto* profond = new TQSSkinPanel(new QWidget(sans));
  auto* avec = new TQSSkinPanel(fiche.get());
  // Given before the form's skin, which must then leave this panel alone.
  avec->SetQSSkinData(&autre);
  fiche->SetQSSkinData(&skin);
  EXPECT_EQ(sans->GetQSSkinData(), &skin);
  // carried down by the skinnable panel's own setter
  EXPECT_EQ(profond->GetQSSkinData(), &skin);
  EXPECT_EQ(avec->GetQSSkinData(), &autre);
  // Null is not handled like a skin: it also replaces the one that a panel had received for
  // itself.
  fiche->SetQSSkinData(nullptr);
  EXPECT_EQ(sans->GetQSSkinData(), nullptr);
  EXPECT_EQ(profond->GetQSSkinData(), nullptr);
  EXPECT_EQ(avec->GetQSSkinData(), nullptr);
}

TEST_F(SkinTest, TheSameSkinTwiceTellsTheEventOnce) {
  TQSbsSkinData skin;
  TQSSkinPanel panneau;
  int appels = 0;
  panneau.OnPostInitSkinData = [&appels](TQSbsSkinData*) { ++appels; };
  panneau.SetQSSkinData(&skin);
  panneau.SetQSSkinData(&skin);
  // The second call brings the skin already in place and is dropped before the event.
  EXPECT_EQ(appels, 1);
  panneau.ResetSkinData(false);
  EXPECT_FALSE(panneau.IsInitialized());
}

TEST(QSbsSkinDataTest, FontsOnCreationAndAnEighthOne) {
  TQSbsSkinData skin;
  ASSERT_EQ(skin.NombrePolices(), 7);
  EXPECT_TRUE(skin.Police(3).Police.bold());
  EXPECT_EQ(skin.Police(3).Couleur, clWhite);
  EXPECT_FALSE(skin.Police(4).Police.bold());
  EXPECT_EQ(skin.Police(0).Police.pointSize(), 8);
  EXPECT_EQ(skin.Police(0).Police.family(), "Arial");
  // Asking for the index just past the end creates the font, so the count goes from 7 to 8.
  skin.Police(7);
  EXPECT_EQ(skin.NombrePolices(), 8);
}

TEST(QSbsSkinDataTest, ColourSetKeyIsSevenHexadecimalColours) {
  TJeuxCouleurs jeu;
  jeu.CouleurSombre = 0x0A;
  jeu.CouleurFoncee = 0xFF00;
  jeu.CouleurLegere2 = 0x123;  // takes no part
  // The colours are written without padding and joined: "A", "FF00", then five times "0" for those
  // left at zero.
  EXPECT_EQ(TQSbsSkinData::CleJeu(jeu), "AFF0000000");
}

class RecoloriageSkinTest : public testing::Test {
 protected:
  // A colour of no set: recolouring it goes through the curves, never exactly back.
  static constexpr TColor KCouleurLibre = 0x2050C0;

  // One pixel in the set's dark colour, one in its light colour, one in a colour of no set. The
  // first two have an exact counterpart in another set, the third has to be computed.
  static TImage32 Image(const TJeuxCouleurs& AJeu) {
    TImage32 image(3, 1);
    image.SetPixel(0, 0, TImage32::PixelDeCouleur(AJeu.CouleurFoncee));
    image.SetPixel(1, 0, TImage32::PixelDeCouleur(AJeu.CouleurClaire));
    image.SetPixel(2, 0, TImage32::PixelDeCouleur(KCouleurLibre));
    return image;
  }
  static std::vector<TColor> Couleurs(const TImage32& AImage) {
    std::vector<TColor> couleurs;
    for (int x = 0; x < AImage.Largeur(); ++x) couleurs.push_back(AImage.Couleur(x, 0));
    return couleurs;
  }
};

TEST_F(RecoloriageSkinTest, ASetSeenBeforeComesBackFromTheCacheUnrecoloured) {
  const TJeuxCouleurs& olive = JeuCouleursOlive();
  const TJeuxCouleurs& fraise = JeuxCouleursNommes()[18];
  // The same round trip, Olive to Fraise and back, runs without and with the cache. Only the free
  // colour tells them apart: the cache gives back the stored picture, whereas two computations
  // leave a rounding error.
  for (uint8_t options : {uint8_t{0}, TQSbsSkinData::KOptionCache}) {
    TQSbsSkinData skin;
    skin.SetOptions(options);
    skin.ImagesSkin().push_back({"bouton", Image(olive)});
    // The pictures are already drawn in this set, so this makes it the starting point of the next
    // change.
    skin.SetSkinJeuxCouleurs(olive);
    skin.SetSkinJeuxCouleurs(fraise);
    EXPECT_EQ(Couleurs(skin.ImagesSkin()[0].Image)[0], fraise.CouleurFoncee);
    skin.SetSkinJeuxCouleurs(olive);
    const auto couleurs = Couleurs(skin.ImagesSkin()[0].Image);
    EXPECT_EQ(couleurs[0], olive.CouleurFoncee);
    if (options & TQSbsSkinData::KOptionCache)
      EXPECT_EQ(couleurs[2], KCouleurLibre);
    else  // recoloured twice, the free colour drifts
      EXPECT_NE(couleurs[2], KCouleurLibre);
  }
}

TEST_F(RecoloriageSkinTest, MasksAndCiPicturesAreNeverRecolouredButNamedImagesAre) {
  const TJeuxCouleurs& olive = JeuCouleursOlive();
  const TJeuxCouleurs& azur = JeuxCouleursNommes()[21];
  TQSbsSkinData skin;
  for (const char* nom : {"BTN_MASK", "ci_fleche", "bouton"})
    skin.ImagesSkin().push_back({nom, Image(olive)});
  skin.AjouterImage(Image(olive), "Logo", nullptr, false);
  skin.SetSkinJeuxCouleurs(olive);
  skin.SetSkinJeuxCouleurs(azur);
  // Whole pictures are compared, free colour included, so a single recoloured pixel would show.
  EXPECT_EQ(Couleurs(skin.ImagesSkin()[0].Image), Couleurs(Image(olive)));
  EXPECT_EQ(Couleurs(skin.ImagesSkin()[1].Image), Couleurs(Image(olive)));
  EXPECT_EQ(Couleurs(skin.ImagesSkin()[2].Image)[0], azur.CouleurFoncee);
  ASSERT_NE(skin.Image("Logo"), nullptr);
  EXPECT_EQ(skin.Image("Logo")->Couleur(1, 0), azur.CouleurClaire);
  EXPECT_TRUE(skin.Image("Logo")->Transparent());
  // an image added later is drawn in the reference set and recoloured into the current one
  skin.AjouterImage(Image(olive), "Fleche", nullptr, true);
  EXPECT_EQ(skin.Image("Fleche")->Couleur(0, 0), azur.CouleurFoncee);
}

}  // namespace
}  // namespace calvane
