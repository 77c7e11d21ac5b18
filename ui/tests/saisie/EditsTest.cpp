/*
 * Exercises the integer and time edits at the level of single keys. Characters are sent to the
 * control one at a time, so that its filter judges each against the text already there, and the
 * tests compare the text shown with the value kept. The two can differ for a while: text is
 * normalised when the focus leaves, and an emptied integer edit may still hold its last number.
 */
#include <gtest/gtest.h>

#include <QFocusEvent>
#include <QKeyEvent>
#include <QTest>
#include <string>
#include <vector>

#include "ui/saisie/QSEditEntier.h"
#include "ui/saisie/QSEditHeure.h"
#include "ui/tests/ApplicationEssai.h"

namespace calvane {
namespace {

void Taper(QWidget* AControle, const std::string& ATouches) {
  for (const char touche : ATouches) {
    // One event per character. Setting the whole text at once would not go through the refusal of
    // keys.
    QTest::keyClick(AControle, touche);
  }
}

void PerdreFocus(QWidget* AControle) {
  // The event is sent directly, so the control needs neither a visible window nor the real focus.
  QFocusEvent perte(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(AControle, &perte);
}

// Touches is what is typed; Texte and Valeur are what remains once refused keys are dropped.
// DansLesBornes is kept apart because the value is not clamped: 60 typed against a maximum of 59
// stays 60 and is merely reported as out of range.
struct TCasEntier {
  const char* Nom;
  bool AvecNegatif;
  int Min;
  int Max;
  std::string Touches;
  const char* Texte;
  int Valeur;
  bool DansLesBornes;
};

class EditEntierTest : public testing::TestWithParam<TCasEntier> {};

TEST_P(EditEntierTest, RefusesTheKeysThatWouldMakeTheTextInvalid) {
  essai::AssurerApplication();
  const TCasEntier& cas = GetParam();
  TQSEditEntier edit;
  // Set before typing, because the bounds decide how many characters fit and whether a sign is
  // accepted.
  edit.SetBornes(cas.AvecNegatif, cas.Min, cas.Max);
  Taper(&edit, cas.Touches);
  EXPECT_EQ(edit.text().toStdString(), cas.Texte);
  EXPECT_EQ(edit.Valeur(), cas.Valeur);
  EXPECT_EQ(edit.DansLesBornes(), cas.DansLesBornes);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, EditEntierTest,
    testing::Values(
        // two characters for 59: 60 is typed, out of range; a third digit is refused
        TCasEntier{"DeuxChiffres", false, 0, 59, "600", "60", 60, false},
        TCasEntier{"DansLesBornes", false, 0, 59, "42", "42", 42, true},
        // -10 has three characters: -100 stops at its last digit; one sign only
        TCasEntier{"NegatifLimite", true, -10, 10, "-100", "-10", -10, true},
        TCasEntier{"UnSeulSigne", true, -10, 10, "--5", "-5", -5, true},
        TCasEntier{"SigneEnPremier", true, -10, 10, "5-", "5", 5, true},
        TCasEntier{"LettresRefusees", false, 0, 0, "1a2", "12", 12, true},
        // a minimum of 0 refuses the sign even when it is asked for
        TCasEntier{"MinimumPositif", true, 0, 59, "-3", "3", 3, true},
        // equal bounds are no bounds: the sign stays allowed, any length
        TCasEntier{"BornesEgales", true, 5, 5, "-31234", "-31234", -31234, true}),
    [](const testing::TestParamInfo<TCasEntier>& AInfo) { return AInfo.param.Nom; });

TEST(EditEntierTest, ASpecialTextIsReplacedByADigitAndKeptWhenLeft) {
  essai::AssurerApplication();
  TQSEditEntier edit;
  edit.SetValeur(12);
  // The special text stands for no number, so the value falls from 12 to 0.
  edit.AfficherTexteSpecial();
  EXPECT_EQ(edit.text(), "XXX");
  EXPECT_EQ(edit.Valeur(), 0);
  EXPECT_TRUE(edit.EstTexteSpecial());
  // Leaving normally rewrites the text from the value, which would show 0 here; a special text is
  // exempt.
  PerdreFocus(&edit);
  EXPECT_EQ(edit.text(), "XXX");
  // The whole text is selected so that the digit replaces it.
  edit.selectAll();
  QTest::keyClick(&edit, '7');
  EXPECT_EQ(edit.text(), "7");
  EXPECT_EQ(edit.Valeur(), 7);
  // a text that is no number goes back to the value
  edit.setText("PLUSIEURS");
  EXPECT_EQ(edit.text(), "7");
  const QString autre = QStringLiteral("plusieurs");
  // A given text takes the place of the default "XXX".
  edit.AfficherTexteSpecial(&autre);
  EXPECT_EQ(edit.text(), "plusieurs");
  EXPECT_TRUE(edit.EstTexteSpecial());
}

TEST(EditEntierTest, LeavingNormalisesTheTextAndAnEmptyTextIsZeroOnlyWhenAllowed) {
  essai::AssurerApplication();
  TQSEditEntier edit;
  int changements = 0;
  // Counts changes of the text, not of the value: "007" raises three although the first two keys
  // leave the value at 0. The rewriting to "7" on leaving raises none.
  edit.OnChange = [&changements](QObject*) { ++changements; };
  Taper(&edit, "007");
  EXPECT_EQ(edit.text(), "007");
  EXPECT_EQ(edit.Valeur(), 7);
  EXPECT_EQ(changements, 3);
  PerdreFocus(&edit);
  EXPECT_EQ(edit.text(), "7");
  EXPECT_EQ(changements, 3);
  // emptied, the value waits for the next number; leaving shows it again
  edit.setText("");
  EXPECT_EQ(edit.Valeur(), 7);
  PerdreFocus(&edit);
  EXPECT_EQ(edit.text(), "7");
  // Once an empty text is allowed, it is worth 0 at once instead of keeping the last number.
  edit.SetAutoriserVide(true);
  edit.setText("");
  EXPECT_EQ(edit.text(), "");
  EXPECT_EQ(edit.Valeur(), 0);
  EXPECT_TRUE(edit.EstVide());
}

class TParentTouches : public QWidget {
 public:
  std::vector<int> Touches;

 protected:
  // Keys are caught in event() because QWidget handles Tab there, as a move of the focus, before
  // keyPressEvent would see it. Returning true ends the key's journey.
  bool event(QEvent* AEvenement) override {
    if (AEvenement->type() != QEvent::KeyPress) {
      return QWidget::event(AEvenement);
    }
    Touches.push_back(static_cast<QKeyEvent*>(AEvenement)->key());
    return true;
  }
};

TEST(EditEntierTest, TabReachesTheControlAndGoesOnToItsParent) {
  essai::AssurerApplication();
  TParentTouches parent;
  auto* edit = new TQSEditEntier(&parent);
  // Next in the tab order: it would take the focus if Tab were handled the usual way.
  auto* suivant = new QLineEdit(&parent);
  parent.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
  edit->setFocus();
  QTest::keyClick(edit, Qt::Key_Tab);
  QTest::keyClick(edit, Qt::Key_Escape);
  EXPECT_EQ(parent.Touches, (std::vector<int>{Qt::Key_Tab, Qt::Key_Escape}));
  EXPECT_FALSE(suivant->hasFocus());
  EXPECT_TRUE(TQSEditEntier::VeutTouche(Qt::Key_Down));
  EXPECT_FALSE(TQSEditEntier::VeutTouche(Qt::Key_PageDown));
}

// Caret is the position before the key is typed: in "12:30", 0 and 1 are the hour's digits, 3 and
// 4 the minutes'.
struct TCasHeure {
  const char* Nom;
  const char* Depart;
  int Caret;
  char Touche;
  const char* Texte;
};

class EditHeureTest : public testing::TestWithParam<TCasHeure> {};

TEST_P(EditHeureTest, RefusesOrClampsTheDigitsThatMakeAnImpossibleTime) {
  essai::AssurerApplication();
  const TCasHeure& cas = GetParam();
  TQSEditHeure edit;
  // Set first, so that the text given next is read with the same separator.
  edit.SetSeparateur(QLatin1Char(':'));
  edit.setText(cas.Depart);
  edit.setCursorPosition(cas.Caret);
  // The digit overwrites the one after the caret. At 0, '3' over "09:30" would make 39 hours,
  // brought down to 23; at 3, '7' over "12:30" would make 70 minutes and is refused.
  QTest::keyClick(&edit, cas.Touche);
  EXPECT_EQ(edit.displayText().toStdString(), cas.Texte);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, EditHeureTest,
    testing::Values(TCasHeure{"TrenteHeuresDevient23", "09:30", 0, '3', "23:30"},
                    TCasHeure{"MinutesImpossibles", "12:30", 3, '7', "12:30"},
                    TCasHeure{"HeureValide", "12:30", 0, '2', "22:30"},
                    TCasHeure{"SecondChiffreTropGrand", "22:30", 1, '5', "22:30"},
                    TCasHeure{"PremiereMinute", "12:30", 3, '4', "12:40"},
                    TCasHeure{"MinuteValide", "12:30", 4, '9', "12:39"}),
    [](const testing::TestParamInfo<TCasHeure>& AInfo) { return AInfo.param.Nom; });

TEST(EditHeureTest, ReadsAndShowsTheTimeWithItsSeparator) {
  essai::AssurerApplication();
  TQSEditHeure edit;
  edit.SetSeparateur(QLatin1Char('h'));
  // The whole part counts days and is dropped; 0.75 of a day is 18 hours.
  edit.SetHeure(0.75 + 3);
  EXPECT_EQ(edit.displayText(), "18h00");
  edit.setText("09h30");
  // 9 hours 30 is 9 * 60 + 30 = 570 minutes out of 1440.
  EXPECT_DOUBLE_EQ(edit.GetHeure(), 570.0 / 1440);
  EXPECT_EQ(edit.displayText(), "09h30");
}

}  // namespace
}  // namespace calvane
