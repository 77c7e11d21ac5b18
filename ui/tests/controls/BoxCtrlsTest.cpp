/*
 * Checks the skinned combo box, text, numeric and date edits, and how controls pick up their
 * form's skin. The fixture pins the default locale before it builds the window, so that dates and
 * decimals have one known format, and restores it afterwards. The date tests follow a text from
 * the acceptance check, through the validator, to the date read from it, and then through the
 * pop-up calendar that fills the edit. Tests that depend on focus or on a visible pop-up show and
 * activate the window first.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QLocale>
#include <QStyle>
#include <QTest>
#include <QToolButton>
#include <QValidator>
#include <functional>
#include <memory>

#include "ui/controls/QSFrame.h"
#include "ui/controls/QSPopupMenu.h"
#include "ui/controls/QSbsCalendar.h"
#include "ui/controls/QSbsSkinBoxCtrls.h"
#include "ui/skin/ConversionQt.h"
#include "ui/skin/QSbsSkinData.h"
#include "ui/tests/ApplicationEssai.h"

namespace calvane {
namespace {

class BoxCtrlsTest : public testing::Test {
 protected:
  void SetUp() override {
    essai::AssurerApplication();
    // The locale is pinned: French dates and decimal comma.
    FLocaleAvant = QLocale();
    // Set before the window and its controls exist, since a QLocale built by default copies the
    // default in force at that moment.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    FFenetre = std::make_unique<QWidget>();
    FFenetre->resize(400, 200);
  }
  // The default locale belongs to the whole process, so it is put back for the tests that follow.
  void TearDown() override { QLocale::setDefault(FLocaleAvant); }
  void Montrer() {
    FFenetre->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(FFenetre.get()));
    FFenetre->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(FFenetre.get()));
  }
  // A text of about that width in the font.
  static QString TexteDeLargeur(const QFont& APolice, int ALargeur) {
    // The text is measured with one more m before it is lengthened, so it never exceeds ALargeur
    // and may fall short by less than one letter. With letters 11 pixels wide, 250 gives 22 of
    // them, or 242 pixels.
    const QFontMetrics mesure(APolice);
    QString texte;
    while (mesure.horizontalAdvance(texte + "m") <= ALargeur) texte += "m";
    return texte;
  }
  QLocale FLocaleAvant;
  std::unique_ptr<QWidget> FFenetre;
};

TEST_F(BoxCtrlsTest, TheListIsAsWideAsTheWidestItemAtMostThreeTimesTheCombo) {
  TQSbsSkinComboBox combo(FFenetre.get());
  combo.resize(100, 17);
  const QString large = TexteDeLargeur(combo.view()->font(), 250);
  combo.addItem("court");
  combo.addItem(large);
  // The list needs its widest text plus 20 pixels, and is held to three times the combo's width,
  // here 3 x 100 = 300.
  const int attendu = QFontMetrics(combo.view()->font()).horizontalAdvance(large) + 20;
  EXPECT_EQ(combo.LargeurListe(), std::min(attendu, 300));
  // With the two items already there, adding as many as can be visible makes the list scroll, so
  // its width must also cover a scroll bar.
  for (int i = 0; i < combo.maxVisibleItems(); ++i) combo.addItem("x");
  EXPECT_EQ(combo.LargeurListe(),
            std::min(attendu + combo.style()->pixelMetric(QStyle::PM_ScrollBarExtent), 300));
  combo.addItem(TexteDeLargeur(combo.view()->font(), 400));
  EXPECT_EQ(combo.LargeurListe(), 300);
  // At 800 the combo is already wider than its longest item, and 0 is returned instead of a width
  // of the list's own.
  combo.resize(800, 17);
  EXPECT_EQ(combo.LargeurListe(), 0);
}

TEST_F(BoxCtrlsTest, SilentAdditionsTellNothing) {
  TQSbsSkinComboBox combo(FFenetre.get());
  int changements = 0;
  combo.OnChange = [&changements](QObject*) { ++changements; };
  // Qt selects the first item added to an empty combo, which changes its current index; this
  // addition must keep that from reaching OnChange.
  combo.AjouterSansEvenement("un");
  EXPECT_EQ(changements, 0);
  EXPECT_EQ(combo.count(), 1);
  combo.Vider();
  EXPECT_EQ(combo.count(), 0);
  EXPECT_EQ(combo.currentIndex(), -1);
}

TEST_F(BoxCtrlsTest, AReadOnlyEditsMenuOffersOnlyCopyAndSelectAll) {
  TQSbsSkinEdit edition(FFenetre.get());
  edition.setText("Un texte");
  edition.setReadOnly(true);
  // Part of the text is selected, so there is something to copy and still something left to
  // select.
  edition.setSelection(0, 3);
  // Collects the captions of the enabled entries in menu order, leaving out the separators.
  auto actifs = [](TQSSkinPopupMenu& AMenu) {
    std::vector<std::string> noms;
    for (const auto& item : AMenu.Items().Items())
      if (item->Enabled && !item->EstSeparateur()) noms.push_back(item->Caption.toStdString());
    return noms;
  };
  EXPECT_EQ(actifs(edition.ConstruireMenu()),
            (std::vector<std::string>{"Copier", "Sélectionner tout"}));
  edition.selectAll();
  // With the whole text selected, selecting all would change nothing, so that entry is disabled.
  EXPECT_EQ(actifs(edition.ConstruireMenu()), (std::vector<std::string>{"Copier"}));
  // An empty text has nothing to copy nor to select.
  edition.setText("");
  EXPECT_EQ(actifs(edition.ConstruireMenu()), std::vector<std::string>{});
}

TEST_F(BoxCtrlsTest, LeavingANumberOutOfRangeTellsOnceThenCorrects) {
  auto* nombre = new TQSbsSkinNumericEdit(FFenetre.get());
  auto* autre = new QLineEdit(FFenetre.get());
  autre->move(0, 50);
  nombre->MinValue = 1;
  nombre->MaxValue = 10;
  int corrections = 0;
  nombre->OnAutoCorrectionMinMax = [&corrections](QObject*) { ++corrections; };
  // The correction happens when the focus leaves the edit, and focus changes need an active
  // window.
  Montrer();
  nombre->setFocus();
  // setText does not go through the validator, so a value above the maximum can be put in.
  nombre->setText("12");
  autre->setFocus();
  EXPECT_EQ(corrections, 1);
  EXPECT_EQ(nombre->text(), "10");
  // Without a handler the value is still corrected, from 0 to the minimum 1, and the counter stays
  // at 1.
  nombre->OnAutoCorrectionMinMax = nullptr;
  nombre->setFocus();
  nombre->setText("0");
  autre->setFocus();
  EXPECT_EQ(corrections, 1);
  EXPECT_EQ(nombre->text(), "1");
}

TEST_F(BoxCtrlsTest, ADotTypedUnderACommaLocaleGivesAComma) {
  TQSbsSkinNumericEdit nombre(FFenetre.get());
  nombre.ValueType = TValueType::vtFloat;
  QTest::keyClicks(&nombre, "3.5");
  EXPECT_EQ(nombre.text(), "3,5");
}

TEST_F(BoxCtrlsTest, DatesOutOfBoundsOnForbiddenDaysOrImpossibleAreRefused) {
  TQSbsSkinDateEdit date(FFenetre.get());
  // The bound is inclusive: 1 September is accepted and 31 August refused.
  date.SetDateMin(QDate(2026, 9, 1));
  EXPECT_FALSE(date.TexteAcceptable("31/08/2026"));
  EXPECT_TRUE(date.TexteAcceptable("01/09/2026"));
  // 2027 is not a leap year and 2028 is, so 29 February exists only in the second.
  EXPECT_FALSE(date.TexteAcceptable("29/02/2027"));
  EXPECT_TRUE(date.TexteAcceptable("29/02/2028"));
  EXPECT_FALSE(date.TexteAcceptable("32/01/2027"));
  EXPECT_FALSE(date.TexteAcceptable("1a/01/2027"));
  EXPECT_TRUE(date.TexteAcceptable("3 /  /    "));  // being typed
  date.AjouterJourInterdit(TbsDayOfWeek::Sun);
  EXPECT_FALSE(date.TexteAcceptable("06/09/2026"));  // a Sunday
  // The forbidden weekday is known to the calendar as well, so a day refused when typed is also
  // refused there.
  EXPECT_TRUE(date.Calendrier().EstInterdite(QDate(2026, 9, 6)));
  // Returns true only when the date is new to the list; the second call finds it there. 8
  // September 2026 is a Tuesday, so its refusal below comes from this list and not from the Sunday
  // rule.
  EXPECT_TRUE(date.AjouterDateInterdite(QDate(2026, 9, 8)));
  EXPECT_FALSE(date.AjouterDateInterdite(QDate(2026, 9, 8)));
  EXPECT_FALSE(date.TexteAcceptable("08/09/2026"));
  // the edit's validator refuses it too
  date.setText("");
  QTest::keyClicks(&date, "08/09/2026");
  EXPECT_NE(date.text(), "08/09/2026");
}

TEST_F(BoxCtrlsTest,
       TheDropDownButtonOpensTheCalendarBelowOnTheTypedDateAndAPickedDayFillsTheEdit) {
  auto* date = new TQSbsSkinDateEdit(FFenetre.get());
  date->setGeometry(20, 20, 120, 17);
  date->SetDateMin(QDate(2026, 9, 1));
  date->setText("10/09/2026");
  Montrer();
  QToolButton* bouton = date->BoutonCalendrier();
  ASSERT_TRUE(bouton->isVisible());
  // The button lies at the right, inside the edit, with the text kept clear of it.
  EXPECT_EQ(bouton->geometry().right(), date->width() - 2);
  EXPECT_GE(date->textMargins().right(), bouton->width());
  essai::GarderCapture(date, "DateEdit_bouton");

  TQSbsSkinPopupMonthCalendar& calendrier = date->Calendrier();
  ASSERT_FALSE(calendrier.isVisible());
  QTest::mouseClick(bouton, Qt::LeftButton);
  ASSERT_TRUE(calendrier.isVisible());
  // The calendar's top left corner is placed at the edit's bottom left corner, in screen
  // coordinates.
  EXPECT_EQ(calendrier.pos(), date->mapToGlobal(QPoint(0, date->height())));
  EXPECT_EQ(calendrier.Date().date(), QDate(2026, 9, 10));
  essai::GarderCapture(&calendrier, "DateEdit_calendrier_ouvert");

  // A day below the edit's minimum is refused and the calendar stays open; an allowed one
  // fills the edit and closes it.
  const auto cliquer = [&calendrier](const QDate& AJour) {
    for (int ligne = 0; ligne < 6; ++ligne)
      for (int colonne = 0; colonne < 7; ++colonne)
        if (calendrier.DateCellule(ligne, colonne) == AJour) {
          QTest::mouseClick(&calendrier, Qt::LeftButton, {},
                            calendrier.CentreCellule(ligne, colonne));
          return true;
        }
    return false;
  };
  // 1 September 2026 is a Tuesday, so the first row of the September page also shows 31 August,
  // one day below the minimum.
  ASSERT_TRUE(cliquer(QDate(2026, 8, 31)));
  EXPECT_TRUE(calendrier.isVisible());
  EXPECT_EQ(date->text(), "10/09/2026");
  ASSERT_TRUE(cliquer(QDate(2026, 9, 15)));
  EXPECT_FALSE(calendrier.isVisible());
  EXPECT_EQ(date->text(), "15/09/2026");
  EXPECT_EQ(date->DateSaisie(), QDate(2026, 9, 15));
}

TEST_F(BoxCtrlsTest, AWrapperPlacedAfterItsFormWasSkinnedTakesTheSkinWhenFirstPainted) {
  TQSbsSkinData skin;
  skin.SetSkinJeuxCouleurs(JeuCouleursOlive());
  // Each case builds one kind of control under a given parent, so the same checks run on all of
  // them.
  const struct {
    const char* Nom;
    std::function<QWidget*(QWidget*)> Creer;
  } cas[] = {
      {"combo", [](QWidget* AParent) { return new TQSbsSkinComboBox(AParent); }},
      {"edit", [](QWidget* AParent) { return new TQSbsSkinEdit(AParent); }},
      {"password", [](QWidget* AParent) { return new TQSbsSkinPasswordEdit(AParent); }},
      {"numeric", [](QWidget* AParent) { return new TQSbsSkinNumericEdit(AParent); }},
      {"spin", [](QWidget* AParent) { return new TQSbsSkinSpinEdit(AParent); }},
      {"date", [](QWidget* AParent) { return new TQSbsSkinDateEdit(AParent); }},
      {"scrollbox", [](QWidget* AParent) { return new TQSbsSkinScrollBox(AParent); }},
  };
  for (const auto& unCas : cas) {
    SCOPED_TRACE(unCas.Nom);
    // The form has its skin before the control exists, so the control cannot have been reached
    // when that skin was set.
    TQSSkinFrame fiche(nullptr, &skin);
    // A plain panel between the form and the control.
    QWidget* controle = unCas.Creer(new QWidget(&fiche));
    EXPECT_EQ(controle->height(), 17);
    ISkinnable* skinnable = InterfaceDe<ISkinnable>(controle);
    ASSERT_NE(skinnable, nullptr);
    EXPECT_FALSE(skinnable->IsInitialized());
    controle->resize(120, 60);
    // grab() paints the widget off screen without showing it. This first painting is what makes
    // the control look for a skin above it, past the plain panel.
    controle->grab();
    EXPECT_EQ(skinnable->GetQSSkinData(), &skin);
  }
  // The scroll box's own handler took the set's lightest colour.
  TQSSkinFrame fiche(nullptr, &skin);
  auto* boite = new TQSbsSkinScrollBox(&fiche);
  boite->resize(120, 60);
  boite->grab();
  EXPECT_EQ(boite->palette().color(QPalette::Window), QCouleur(JeuCouleursOlive().CouleurLight));
}

TEST_F(BoxCtrlsTest, TheDateEditReadsTheDateItsCheckAcceptsAndNoOther) {
  TQSbsSkinDateEdit date(FFenetre.get());
  const struct {
    const char* Texte;
    QDate Lue;  // null: still being typed
  } cas[] = {
      {"05/03/2026", QDate(2026, 3, 5)},
      {"5/3/2026", QDate(2026, 3, 5)},
      {"31/12/26", QDate()},  // no century to read
      {"31/12/0026", QDate(26, 12, 31)},
      {"12/05", QDate()},
      {"12/05/", QDate()},
      {"3 /  /    ", QDate()},
  };
  for (const auto& unCas : cas) {
    SCOPED_TRACE(unCas.Texte);
    QString texte = QString::fromUtf8(unCas.Texte);
    // Both complete and unfinished texts pass this check, so the date read and the validator's
    // answer are needed to tell them apart.
    ASSERT_TRUE(date.TexteAcceptable(texte));
    date.setText(texte);
    // A year in four digits is taken literally, so 0026 is the year 26, while a bare 26 gives a
    // null date.
    EXPECT_EQ(date.DateSaisie(), unCas.Lue);
    int position = 0;
    // The validator must agree with the date read: Acceptable when there is one, Intermediate when
    // more typing is needed.
    EXPECT_EQ(date.validator()->validate(texte, position),
              unCas.Lue.isValid() ? QValidator::Acceptable : QValidator::Intermediate);
  }
  // Typed key by key, the separator before the year is taken.
  date.setText("");
  // Unlike setText, typed keys pass through the validator one at a time, so each partial text on
  // the way must be allowed.
  QTest::keyClicks(&date, "12/05/2026");
  EXPECT_EQ(date.text(), "12/05/2026");
  EXPECT_EQ(date.DateSaisie(), QDate(2026, 5, 12));
}

TEST_F(BoxCtrlsTest, WhatIsTypedWhileTheCalendarIsOpenGoesToTheEditAndEscapeClosesIt) {
  auto* date = new TQSbsSkinDateEdit(FFenetre.get());
  date->setGeometry(20, 20, 120, 17);
  Montrer();
  date->setFocus();
  QTest::mouseClick(date->BoutonCalendrier(), Qt::LeftButton);
  TQSbsSkinPopupMonthCalendar& calendrier = date->Calendrier();
  ASSERT_TRUE(calendrier.isVisible());
  // The pop-up holds the keyboard while it is shown, as every pop-up does here.
  QTest::keyClicks(&calendrier, "15/09/2026");
  EXPECT_EQ(date->text(), "15/09/2026");
  EXPECT_TRUE(calendrier.isVisible());
  // Escape is handled by the calendar itself, which closes.
  QTest::keyClick(&calendrier, Qt::Key_Escape);
  EXPECT_FALSE(calendrier.isVisible());
}

TEST_F(BoxCtrlsTest, WithoutButtonModeTheDateEditShowsNoButtonAndKeepsNoMargin) {
  auto* date = new TQSbsSkinDateEdit(FFenetre.get());
  date->setGeometry(20, 20, 120, 17);
  date->SetButtonMode(false);
  Montrer();
  EXPECT_FALSE(date->BoutonCalendrier()->isVisible());
  // The right margin exists only to keep the text clear of the button, so it goes with it.
  EXPECT_EQ(date->textMargins().right(), 0);
}

}  // namespace
}  // namespace calvane
