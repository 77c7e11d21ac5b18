#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include "foundation/objet/DictionnaireExtensions.h"
#include "shared/images/JeuxCouleurs.h"
#include "shared/messages/I_MessageSimple.h"
#include "ui/controls/QSbsSkinCtrls.h"
#include "ui/dialogues/ImplGestionMessageSimpleSkin.h"
#include "ui/dialogues/QSSkinBoiteDeDialogue.h"
#include "ui/formes/QSSkinPanelTitre.h"
#include "ui/skin/ConversionQt.h"
#include "ui/skin/GestionSkin.h"
#include "ui/skin/QSbsSkinData.h"
#include "ui/tests/ApplicationEssai.h"

namespace calvane {
namespace {

using enum TQSBDBouton;
using D = TSingletonDictionnaireExtensions;

class SkinBoiteDeDialogueTest : public testing::Test {
 protected:
  void SetUp() override { essai::AssurerApplication(); }
};

// The window, its border and its title take the shades of the skin it is made with, then of
// each skin given after.
TEST_F(SkinBoiteDeDialogueTest, TheWindowBorderAndTitleTakeTheSkinsShades) {
  TQSbsSkinData olive;
  olive.SetSkinJeuxCouleurs(JeuCouleursOlive());
  TQSSkinBoiteDeDialogue boite(nullptr, {QSBOK, QSBCancel}, "Saisie", nullptr, &olive);
  ASSERT_NE(dynamic_cast<TQSSkinPanelTitreDlg*>(boite.PanelTitre()), nullptr);
  EXPECT_EQ(boite.Color(), JeuCouleursOlive().CouleurLight);
  EXPECT_EQ(boite.GetCouleurBordure()->CouleurActive(), JeuCouleursOlive().CouleurFoncee);
  EXPECT_EQ(boite.PanelTitre()->Couleur(), JeuCouleursOlive().CouleurFoncee);
  const TJeuxCouleurs& autre = JeuxCouleursNommes()[0];
  TQSbsSkinData suivant;
  suivant.SetSkinJeuxCouleurs(autre);
  boite.SetQSSkinData(&suivant);
  EXPECT_EQ(boite.Color(), autre.CouleurLight);
  EXPECT_EQ(boite.GetCouleurBordure()->CouleurActive(), autre.CouleurFoncee);
  EXPECT_EQ(boite.PanelTitre()->Couleur(), autre.CouleurFoncee);
  // The buttons are placed again, "&Valider" at the row's right end.
  const TQSbsSkinButton* valider = boite.BoutonDialogue(QSBOK);
  EXPECT_EQ(valider->x() + valider->width(), boite.PanelBoutons()->width());
  EXPECT_LT(boite.BoutonDialogue(QSBCancel)->x(), valider->x());
}

// Without a skin each button of the row counts two pixels more; a skin that comes after the
// buttons gives the row its own widths back.
TEST_F(SkinBoiteDeDialogueTest, ASkinGivenAfterTheButtonsNarrowsTheRow) {
  TQSSkinBoiteDeDialogue boite(nullptr, {QSBOK, QSBCancel}, "Saisie");
  const int boutons =
      boite.BoutonDialogue(QSBOK)->width() + boite.BoutonDialogue(QSBCancel)->width();
  EXPECT_EQ(boite.minimumWidth(), 1 + boutons + 2 * 2 + 16);
  TQSbsSkinData olive;
  olive.SetSkinJeuxCouleurs(JeuCouleursOlive());
  boite.SetQSSkinData(&olive);
  EXPECT_EQ(boite.minimumWidth(), 1 + boutons + 16);
}

// Without a skin the box keeps the house's violet, its title the house's colour.
TEST_F(SkinBoiteDeDialogueTest, WithoutASkinTheBoxKeepsTheHouseLook) {
  TQSSkinBoiteDeDialogue boite(nullptr, {QSBFermer}, "Sans skin");
  EXPECT_EQ(boite.Color(), 0x00E5B8D4U);
  EXPECT_EQ(boite.PanelTitre()->Couleur(), 0x00B3508DU);
  EXPECT_EQ(boite.PanelTitre()->font().pointSize(), 9);
}

// The title shows whether the window is the active one, in the skin's active and inactive
// shades.
TEST_F(SkinBoiteDeDialogueTest, TheTitleFollowsTheWindowsActivation) {
  TQSbsSkinData olive;
  olive.SetSkinJeuxCouleurs(JeuCouleursOlive());
  TQSSkinBoiteDeDialogue boite(nullptr, {QSBOK}, "Active", nullptr, &olive);
  boite.show();
  boite.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&boite));
  EXPECT_EQ(boite.PanelTitre()->Couleur(), JeuCouleursOlive().CouleurFoncee);
  QWidget autre;
  autre.show();
  autre.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&autre));
  EXPECT_EQ(boite.PanelTitre()->Couleur(), JeuCouleursOlive().CouleurMoyen1);
  boite.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&boite));
  EXPECT_EQ(boite.PanelTitre()->Couleur(), JeuCouleursOlive().CouleurFoncee);
}

// A question of the program's own buttons goes through the message service in the program's
// first skin, as its other dialogs.
TEST_F(SkinBoiteDeDialogueTest, AQuestionWithTheCallersButtonsIsInTheProgramsSkin) {
  const TRef<TGestionSkinOutils> skins =
      Creer<TGestionSkinOutils>(TModuleRessources(CALVANE_RESSOURCES_IMAGES));
  const TRef<TPileGestionMessageSimple> pile = Creer<TPileGestionMessageSimple>(
      TRef<IGestionMessageSimple>(Creer<TGestionMessageSimpleSkin>(true).get()));
  D::AjouterExtension(IGestionSkin::IID, TRef<IInterface>(skins.get()));
  D::AjouterExtension(IPileGestionMessageSimple::IID, TRef<IInterface>(pile.get()));
  const TJeuxCouleurs& jeu = skins->GetSkinData(1)->SkinJeuxCouleurs();
  TColor fond = 0;
  TColor titre = 0;
  QTimer recherche;
  QObject::connect(&recherche, &QTimer::timeout, [&] {
    auto* boite = dynamic_cast<TQSCustomBoiteDeDialogue*>(QApplication::activeModalWidget());
    if (boite == nullptr || !boite->isVisible()) return;
    recherche.stop();
    fond = boite->Color();
    titre = boite->PanelTitre()->Couleur();
    essai::GarderCapture(boite, "question_skinnee");
    QTest::mouseClick(boite->BoutonDialogue(QSBOK), Qt::LeftButton, {}, QPoint(5, 5));
  });
  recherche.start(0);
  const int32_t reponse = MessageSimple(1, "Continuer ?", "Question", KGenreMessageConfirmation,
                                        KBoutonsOKAnnuler, 0, false, true);
  D::SupprimerExtension(IPileGestionMessageSimple::IID);
  D::SupprimerExtension(IGestionSkin::IID);
  EXPECT_EQ(reponse, KReponseOK);
  EXPECT_EQ(fond, jeu.CouleurLight);
  EXPECT_EQ(titre, jeu.CouleurFoncee);
}

}  // namespace
}  // namespace calvane
