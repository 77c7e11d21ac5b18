/*
 * Drives the printer choice dialog through its own widgets and reads the answers back through its
 * accessors. One test starts from three printers, one of them the default, changes each choice and
 * accepts; the other starts from an empty list and can but cancel. The application must exist
 * before a widget is built, which the fixture sees to.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include "ui/impression/QSDialogueImprimante.h"
#include "ui/tests/ApplicationEssai.h"

namespace calvane {
namespace {

class DialogueImprimanteTest : public testing::Test {
 protected:
  void SetUp() override { essai::AssurerApplication(); }
};

TEST_F(DialogueImprimanteTest, TheDefaultPrinterIsChosenAndTheChoicesReadBack) {
  TDialogueImprimante dialogue({{"Bureau", false}, {"Atelier", true}, {"Salle 12", false}}, 2,
                               true);
  EXPECT_EQ(dialogue.ComboImprimantes->count(), 3);
  EXPECT_EQ(dialogue.Destination(), "Atelier");
  EXPECT_EQ(dialogue.Copies(), 2);
  EXPECT_TRUE(dialogue.Triees());
  dialogue.show();
  // Qt reports a child as visible only once its window is shown, so show() has to come before this
  // check.
  EXPECT_FALSE(dialogue.LabelAucuneImprimante->isVisible());
  dialogue.ComboImprimantes->setCurrentIndex(2);
  dialogue.EditCopies->setValue(0);
  dialogue.CaseTriees->setChecked(false);
  EXPECT_EQ(dialogue.Destination(), "Salle 12");
  EXPECT_EQ(dialogue.Copies(), 1) << "at least one copy";
  EXPECT_FALSE(dialogue.Triees());
  dialogue.BoutonImprimer->click();
  EXPECT_EQ(dialogue.result(), QDialog::Accepted);
  essai::GarderCapture(&dialogue, "DialogueImprimante");
}

TEST_F(DialogueImprimanteTest, WithoutAnyPrinterOnlyCancellingIsOffered) {
  // Zero copies asked at construction also read back as 1.
  TDialogueImprimante dialogue({}, 0, false);
  dialogue.show();
  EXPECT_TRUE(dialogue.LabelAucuneImprimante->isVisible());
  EXPECT_FALSE(dialogue.BoutonImprimer->isEnabled());
  EXPECT_EQ(dialogue.Destination(), "");
  EXPECT_EQ(dialogue.Copies(), 1);
  dialogue.BoutonAnnuler->click();
  EXPECT_EQ(dialogue.result(), QDialog::Rejected);
}

}  // namespace
}  // namespace calvane
