/*
 * Drives a month calendar through its setters and through mouse clicks, then reads back the date
 * each grid cell stands for, the selected date and the contents of the month and year fields. Grid
 * cells are addressed by row (0 to 5) and column (0 to 6, Monday first), and they follow the
 * current date, so a test sets the date before it asks for a cell. The fixture switches the
 * process-wide default locale to French, because month names are compared as text, and puts the
 * former one back afterwards.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QLocale>
#include <QPixmap>
#include <QTest>
#include <memory>

#include "ui/controls/QSbsCalendar.h"
#include "ui/tests/ApplicationEssai.h"

namespace calvane {
namespace {

class CalendrierTest : public testing::Test {
 protected:
  void SetUp() override {
    // Qt needs its application object before a widget can be built, so this call comes first.
    essai::AssurerApplication();
    // QLocale() copies the current default, so it has to be read before the next line replaces it.
    FLocaleAvant = QLocale();
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    FCalendrier = std::make_unique<TQSbsSkinMonthCalendar>();
    FCalendrier->resize(220, 180);
  }
  // The fixture's members are destroyed after TearDown, so the calendar briefly outlives the
  // French default.
  void TearDown() override { QLocale::setDefault(FLocaleAvant); }
  QLocale FLocaleAvant;
  std::unique_ptr<TQSbsSkinMonthCalendar> FCalendrier;
};

TEST_F(CalendrierTest, TheGridStartsWithDayOneOrTheLastSixDaysBefore) {
  // June 2026 starts on a Monday, February 2026 on a Sunday.
  FCalendrier->SetDate(QDateTime(QDate(2026, 6, 10), QTime(0, 0)));
  EXPECT_EQ(FCalendrier->DateCellule(0, 0), QDate(2026, 6, 1));
  FCalendrier->SetDate(QDateTime(QDate(2026, 2, 10), QTime(0, 0)));
  EXPECT_EQ(FCalendrier->DateCellule(0, 0), QDate(2026, 1, 26));
  // The 1st is a Sunday, the last column, so six January days (26 to 31) fill the row before it.
  EXPECT_EQ(FCalendrier->DateCellule(0, 6), QDate(2026, 2, 1));
}

TEST_F(CalendrierTest, BetweenBoundsTheMonthsCarryTheirYearAndTheYearFieldHides) {
  FCalendrier->SetDate(QDateTime(QDate(2027, 4, 1), QTime(0, 0)));
  // 1 April lies inside both bounds, so neither setter has to move the date.
  FCalendrier->SetDateMin(QDate(2027, 3, 15));
  FCalendrier->SetDateMax(QDate(2027, 6, 10));
  FCalendrier->SetModeAffichageMois(TypeModeAffichageMois::MAM_TousEntreMinEtMax);
  // Months cut by a bound count too: 15 March to 10 June gives March, April, May and June.
  ASSERT_EQ(FCalendrier->Mois()->count(), 4);
  EXPECT_EQ(FCalendrier->Mois()->itemText(0), "mars 2027");
  EXPECT_EQ(FCalendrier->Mois()->itemText(3), "juin 2027");
  // The calendar is never shown here, so isVisible() would be false in either mode; isHidden()
  // tells whether the field itself was hidden.
  EXPECT_TRUE(FCalendrier->Annee()->isHidden());
  // in the calendar year mode, the list starts at the lower bound's month
  FCalendrier->SetModeAffichageMois(TypeModeAffichageMois::MAM_AnneeCivile);
  EXPECT_EQ(FCalendrier->ListeMois().front().Date, QDate(2027, 3, 1));
  EXPECT_FALSE(FCalendrier->Annee()->isHidden());
}

TEST_F(CalendrierTest, ClickingANextMonthDaySelectsItAndAForbiddenWeekdayDoesNothing) {
  FCalendrier->SetDate(QDateTime(QDate(2026, 6, 10), QTime(0, 0)));
  FCalendrier->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(FCalendrier.get()));
  int clics = 0;
  FCalendrier->OnNumberClick = [&clics](QObject*) { ++clics; };
  const QDate suivant = FCalendrier->DateCellule(5, 2);
  // 1 June is in cell (0, 0), so cell (5, 2) is 5 * 7 + 2 = 37 days later, 8 July.
  ASSERT_EQ(suivant.month(), 7);
  QTest::mouseClick(FCalendrier.get(), Qt::LeftButton, {}, FCalendrier->CentreCellule(5, 2));
  EXPECT_EQ(FCalendrier->Date().date(), suivant);
  // The index counts from zero, so 6 is July: the click also moved the displayed month.
  EXPECT_EQ(FCalendrier->Mois()->currentIndex(), 6);
  EXPECT_EQ(clics, 1);
  essai::GarderCapture(FCalendrier.get(), "Calendrier_selection");
  FCalendrier->AjouterJourInterdit(TbsDayOfWeek::Sun);
  // The grid now shows July and starts on 29 June, so cell (1, 6) is Sunday 12 July.
  const QDate dimanche = FCalendrier->DateCellule(1, 6);
  ASSERT_EQ(dimanche.dayOfWeek(), 7);
  QTest::mouseClick(FCalendrier.get(), Qt::LeftButton, {}, FCalendrier->CentreCellule(1, 6));
  EXPECT_EQ(FCalendrier->Date().date(), suivant);
  EXPECT_EQ(clics, 1);
}

TEST_F(CalendrierTest, AYearOutOfRangeChangesNothingAndMonthsKeepTheDayInRange) {
  FCalendrier->SetDate(QDateTime(QDate(2028, 1, 31), QTime(0, 0)));
  FCalendrier->AnneeSaisie(1700);
  EXPECT_EQ(FCalendrier->Date().date(), QDate(2028, 1, 31));
  // The month is a zero-based index, so 1 is February; the 31st is cut to the 29th in 2028 and to
  // the 28th in 2027.
  FCalendrier->MoisChoisi(1);
  EXPECT_EQ(FCalendrier->Date().date(), QDate(2028, 2, 29));
  FCalendrier->SetDate(QDateTime(QDate(2027, 1, 31), QTime(0, 0)));
  FCalendrier->MoisChoisi(1);
  EXPECT_EQ(FCalendrier->Date().date(), QDate(2027, 2, 28));
  FCalendrier->AnneeSaisie(2030);
  EXPECT_EQ(FCalendrier->Date().date(), QDate(2030, 2, 28));
}

TEST_F(CalendrierTest, ForbiddenDaysAnswerOnceAndALaterMinimumMovesTheDate) {
  EXPECT_TRUE(FCalendrier->AjouterDateInterdite(QDate(2026, 9, 8)));
  EXPECT_FALSE(FCalendrier->AjouterDateInterdite(QDate(2026, 9, 8)));
  EXPECT_TRUE(FCalendrier->EstInterdite(QDate(2026, 9, 8)));
  FCalendrier->SetDate(QDateTime(QDate(2026, 9, 1), QTime(0, 0)));
  FCalendrier->SetDateMin(QDate(2026, 9, 15));
  EXPECT_EQ(FCalendrier->Date().date(), QDate(2026, 9, 15));
  // right after creation the date holds the time of day: no cell is the selection
  TQSbsSkinMonthCalendar neuf;
  EXPECT_NE(neuf.Date().time(), QTime(0, 0));
}

TEST_F(CalendrierTest, TheSelectionRingIsFilledToItsEdgeAndNoFurther) {
  FCalendrier->SetDate(QDateTime(QDate(2026, 6, 17), QTime(0, 0)));
  const QImage image = FCalendrier->grab().toImage();
  essai::GarderCapture(FCalendrier.get(), "Calendrier_anneau_selection");
  const QColor surbrillance = FCalendrier->palette().color(QPalette::Highlight);
  QPoint centre;
  for (int ligne = 0; ligne < 6; ++ligne)
    for (int colonne = 0; colonne < 7; ++colonne)
      if (FCalendrier->DateCellule(ligne, colonne) == QDate(2026, 6, 17))
        centre = FCalendrier->CentreCellule(ligne, colonne);
  // A default QPoint is null, so this stops the test if no cell held the 17th.
  ASSERT_FALSE(centre.isNull());
  // Offsets are taken from the centre of the selected cell, with y growing downwards.
  const auto couleur = [&](int AX, int AY) { return QColor(image.pixel(centre + QPoint(AX, AY))); };
  // Inside the ring: under its top stroke and in its left point.
  for (const QPoint dedans : {QPoint(-3, -5), QPoint(1, -5), QPoint(-13, 0), QPoint(-14, 1)}) {
    SCOPED_TRACE(testing::Message() << dedans.x() << ", " << dedans.y());
    EXPECT_EQ(couleur(dedans.x(), dedans.y()), surbrillance);
  }
  // Outside it, beside its upper left stroke and below its lower right one.
  for (const QPoint dehors : {QPoint(-12, -4), QPoint(-11, -4), QPoint(11, 4)}) {
    SCOPED_TRACE(testing::Message() << dehors.x() << ", " << dehors.y());
    EXPECT_NE(couleur(dehors.x(), dehors.y()), surbrillance);
  }
}

TEST_F(CalendrierTest, ThePopUpCalendarIsGrabbed) {
  TQSbsSkinPopupMonthCalendar popup;
  popup.resize(220, 180);
  popup.SetDate(QDateTime(QDate(2026, 6, 10), QTime(0, 0)));
  EXPECT_TRUE(popup.windowFlags() & Qt::Popup);
  // It stands out from the form below it by its shadow.
  EXPECT_FALSE(popup.windowFlags() & Qt::NoDropShadowWindowHint);
  EXPECT_EQ(popup.Arrondi().GetRayonCourbure(), 8);
  essai::GarderCapture(&popup, "Calendrier_popup");
}

}  // namespace
}  // namespace calvane
