#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <utility>

#include "ui/controls/QSSkinCheckBox.h"
#include "ui/controls/QSSkinRadioButton.h"
#include "ui/controls/QSbsSkinCtrls.h"
#include "ui/dialogues/QSMessagesAvecDelai.h"
#include "ui/dialogues/QSSkinCadreNCheckBox.h"
#include "ui/formes/QSPanelTitre.h"
#include "ui/skin/GestionSkin.h"
#include "ui/skin/QSbsSkinData.h"
#include "ui/tests/ApplicationEssai.h"

namespace calvane {
namespace {

using enum TQSBDBouton;

TEST(DelaiTest, SettingTheDelayRestartsItsCountAndZeroStopsIt) {
  essai::AssurerApplication();
  TQSConfirmationNCheckBoxAvecDelai confirmation(nullptr, TQSBDBoutons{QSBOK, QSBCancel});
  EXPECT_EQ(confirmation.GetDelai(), 0U);
  EXPECT_EQ(confirmation.Delai().Minuterie(), nullptr);
  confirmation.SetDelai(5000);
  QTimer* minuterie = confirmation.Delai().Minuterie();
  ASSERT_NE(minuterie, nullptr);
  EXPECT_TRUE(minuterie->isActive());
  // the count starts again from the new interval, longer than what was left
  confirmation.SetDelai(200000);
  EXPECT_EQ(confirmation.Delai().Minuterie(), minuterie);
  EXPECT_EQ(confirmation.GetDelai(), 200000U);
  EXPECT_TRUE(minuterie->isActive());
  EXPECT_GT(minuterie->remainingTime(), 5000);
  confirmation.SetDelai(0);
  EXPECT_EQ(confirmation.Delai().Minuterie(), nullptr);
  EXPECT_EQ(confirmation.GetDelai(), 0U);
  // a window not shown modally only stays open on expiry
  confirmation.SetDelai(100);
  confirmation.show();
  confirmation.Expirer();
  EXPECT_TRUE(confirmation.isVisible());
}

TEST(FrameNCheckBoxTest, TheFrameFollowsItsTextsBetweenItsHeights) {
  essai::AssurerApplication();
  TFrameNCheckBox cadre;
  cadre.SetTexteMessage("Une ligne.");
  EXPECT_EQ(cadre.LabelMessage()->y(), 0);
  EXPECT_TRUE(cadre.LabelTitreMessage()->isHidden());
  EXPECT_EQ(cadre.height(), std::max(118, cadre.LabelMessage()->height() + 15));
  EXPECT_TRUE(cadre.ScrollBar()->isHidden());
  EXPECT_EQ(cadre.LabelMessage()->width(), 418 - 30);
  // the bottom check box sits at the bottom of a short frame
  cadre.SetTexteCheckBoxBas("Ne plus afficher");
  EXPECT_EQ(cadre.height(), 118);
  EXPECT_EQ(cadre.CheckBoxBas()->y() + cadre.CheckBoxBas()->height(), 118 - 4);
  // taller than the maximum: the bar, the texts narrowed, scrolling moves the texts up
  QString texteLong;
  for (int i = 0; i < 60; ++i) texteLong += "Ligne\n";
  cadre.SetTexteMessage(texteLong);
  EXPECT_EQ(cadre.height(), 418);
  ASSERT_FALSE(cadre.ScrollBar()->isHidden());
  EXPECT_EQ(cadre.ScrollBar()->x(), 418 - 18);
  EXPECT_EQ(cadre.LabelMessage()->width(), 418 - cadre.ScrollBar()->width() - 2 - 30);
  EXPECT_EQ(cadre.ScrollBar()->maximum(), cadre.PanelMessages()->height() - 418);
  cadre.ScrollBar()->setValue(40);
  EXPECT_EQ(cadre.PanelMessages()->y(), -40);
  // short again: the bar goes
  cadre.SetTexteMessage("Court");
  EXPECT_TRUE(cadre.ScrollBar()->isHidden());
  EXPECT_EQ(cadre.LabelMessage()->width(), 418 - 30);
}

TEST(FrameNCheckBoxTest, AnInformationWithTheReportButtonAlsoCloses) {
  essai::AssurerApplication();
  TQSInformationNCheckBox information(nullptr, {QSBRappErr});
  EXPECT_EQ(information.Boutons(), (TQSBDBoutons{QSBRappErr, QSBFermer}));
  EXPECT_EQ(information.BoutonDialogue(QSBRappErr)->Caption(), "&Envoyer le rapport");
  // no information service in the tests: the bare word
  EXPECT_EQ(information.Caption(), "Information");
}

// The question and the information close by their buttons; the assistant and the plain box
// keep the title's close button.
TEST(FrameNCheckBoxTest, OnlyTheAssistantAndThePlainBoxKeepTheTitlesCloseButton) {
  essai::AssurerApplication();
  TQSSkinBoiteDeDialogueNCheckBox boite(nullptr, {QSBOK}, "Boite");
  TQSConfirmationNCheckBox confirmation;
  TQSInformationNCheckBox information;
  TQSMrFicheNCheckBox assistant(nullptr, "Aide");
  const std::pair<TQSCustomBoiteDeDialogue*, bool> cas[] = {
      {&boite, true}, {&confirmation, false}, {&information, false}, {&assistant, true}};
  for (const auto& [fenetre, fermer] : cas)
    EXPECT_EQ(fenetre->PanelTitre()->BoutonFermer(), fermer) << fenetre->Caption().toStdString();
}

TEST(ChoixNCheckBoxTest, ChoicesAreStackedAtTheirPlaceIndentedByLevel) {
  essai::AssurerApplication();
  TQSConfirmationNCheckBox message;
  TQSCustomNCheckBox& textes = message.NCheckBox();
  textes.SetTexteMessage("Que faut-il exporter ?");
  textes.AjouterUneCheckBox("A", 0, "", -1, false, nullptr);
  textes.AjouterUneCheckBox("C", 0, "", -1, true, nullptr);
  textes.AjouterUnRadioButton("B", 1, "", 0, false, nullptr);
  TFrameNCheckBox* cadre = textes.Cadre();
  ASSERT_NE(cadre, nullptr);
  // B first, indented, named by its caption
  EXPECT_EQ(textes.GetNomIemeCheckBoxVisible(1), "B");
  QWidget* b = cadre->GetChoix("B");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->x(), 8);
  EXPECT_EQ(b->y(), 0);
  EXPECT_EQ(textes.NbCheckBox(), 3U);
  EXPECT_TRUE(textes.GetCheckBoxChecked("C"));
  EXPECT_EQ(textes.GetCheckBoxGroupe("A"), 0U);
  // the panel of the choices sits under the message's text
  EXPECT_EQ(cadre->PanelCheckBox()->x(), 30);
  EXPECT_EQ(cadre->PanelCheckBox()->y(), cadre->LabelMessage()->height() + 15 - 7);
  essai::GarderCapture(&message, "message_cases_et_radios");
  textes.SetCheckBoxVisible("A", false);
  EXPECT_EQ(textes.GetNomIemeCheckBoxVisible(2), "C");
  EXPECT_EQ(textes.NbCheckBox(), 2U);
  // removing the first leaves the next one at its place
  const int haut = cadre->GetChoix("A")->y();
  textes.SupprimerUnRadioButton("B");
  EXPECT_EQ(cadre->GetChoix("B"), nullptr);
  EXPECT_EQ(cadre->GetChoix("A")->y(), haut);
  textes.SupprimerUneCkeckBox("A");
  EXPECT_EQ(textes.GetNomIemeCheckBoxVisible(2), "");
  textes.SupprimerUneCkeckBox("C");
  EXPECT_TRUE(cadre->PanelCheckBox()->isHidden());
}

// The choices keep the message's Arial 9 whatever the skin's fonts.
TEST(ChoixNCheckBoxTest, TheChoicesKeepTheFramesFontUnderASkin) {
  essai::AssurerApplication();
  const TRef<TGestionSkinOutils> skins =
      Creer<TGestionSkinOutils>(TModuleRessources(CALVANE_RESSOURCES_IMAGES));
  TQSbsSkinData* skin = skins->GetSkinData(1);
  ASSERT_GE(skin->NombrePolices(), 2);
  const QFont& policeSkin = skin->Police(1).Police;
  ASSERT_TRUE(policeSkin.family() != "Arial" || policeSkin.pointSize() != 9);
  TQSConfirmationNCheckBox message(nullptr, {QSBYes, QSBNo}, skin);
  TQSCustomNCheckBox& textes = message.NCheckBox();
  textes.SetTexteMessage("Que faut-il exporter ?");
  textes.AjouterUneCheckBox("Case", 0, "", -1, false, nullptr);
  textes.AjouterUnRadioButton("Radio", 0, "", -1, false, nullptr);
  message.show();
  QApplication::processEvents();
  for (const char* nom : {"Case", "Radio"}) {
    const QFont police = textes.Cadre()->GetChoix(nom)->font();
    EXPECT_EQ(police.family(), "Arial") << nom;
    EXPECT_EQ(police.pointSize(), 9) << nom;
  }
  message.close();
}

TEST(ChoixNCheckBoxTest, RadioGroupsOnOnePanelStayApartAndTabbingChecks) {
  essai::AssurerApplication();
  QWidget panel;
  TQSSkinRadioButton a(&panel), b(&panel), c(&panel), d(&panel);
  d.SetGroupeIndex(1);
  d.SetChecked(true);
  int clics = 0;
  b.OnClick = [&](QObject*) { ++clics; };
  a.SetChecked(true);
  b.SetChecked(true);
  EXPECT_FALSE(a.Checked());
  EXPECT_TRUE(b.Checked());
  EXPECT_FALSE(c.Checked());
  EXPECT_TRUE(d.Checked()) << "another group";
  EXPECT_EQ(clics, 1);
  // only the checked one of a group is a tab stop
  EXPECT_EQ(a.focusPolicy(), Qt::ClickFocus);
  EXPECT_EQ(b.focusPolicy(), Qt::StrongFocus);
  // clicking a checked one leaves it checked
  QTest::mouseClick(&b, Qt::LeftButton, {}, QPoint(3, 3));
  EXPECT_TRUE(b.Checked());
  // Space does not click it
  c.setFocus();
  QTest::keyClick(&c, Qt::Key_Space);
  EXPECT_FALSE(c.Checked());
  // reached by Tab, it checks itself
  panel.show();
  QFocusEvent tab(QEvent::FocusIn, Qt::TabFocusReason);
  QCoreApplication::sendEvent(&c, &tab);
  EXPECT_TRUE(c.Checked());
  EXPECT_FALSE(b.Checked());
}

}  // namespace
}  // namespace calvane
