#include <gtest/gtest.h>

#include <QLabel>
#include <QTimer>

#include "ui/controls/QSSkinCheckBox.h"
#include "ui/controls/QSbsSkinCtrls.h"
#include "ui/dialogues/QSMessagesAvecDelai.h"
#include "ui/dialogues/QSSkinCadreNCheckBox.h"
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

}  // namespace
}  // namespace calvane
