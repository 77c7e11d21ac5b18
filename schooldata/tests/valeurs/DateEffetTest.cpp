/*
 * Checks how effect dates are fitted to a school year: the default date for printing, ranges moved
 * onto week boundaries, and whether a range covers the whole year. The fixture's grid supplies the
 * year, and most expectations are offsets from its first days. In a range, a bound of 0 is open
 * and stays 0 when the range is adjusted.
 */
#include <gtest/gtest.h>

#include "schooldata/tests/grille/GrilleAnneeEssai.h"
#include "schooldata/annee/UtilitaireMrv_DateEffet.h"

namespace calvane {
namespace {

using essai::TGrilleEssai;

// Year of Monday 1 Sep 2025 to Friday 3 Jul 2026; weeks start on Mondays.
class DatesEffet : public ::testing::Test {
 protected:
  TDateTime Septembre(int32_t AJour) { return EncoderDate(2025, 9, AJour); }
  TGrilleEssai FGrille;
};

TEST_F(DatesEffet, PrintDateIsTodayInsideTheYearAndTheFirstDayOutsideIt) {
  struct {
    TDateTime Aujourdhui;
    TDateTime Attendu;
  } const cas[] = {{EncoderDate(2026, 1, 15) + 0.6, EncoderDate(2026, 1, 15)},
                   {EncoderDate(2025, 8, 20), Septembre(1)},
                   {EncoderDate(2026, 7, 3), EncoderDate(2026, 7, 3)},
                   {EncoderDate(2026, 7, 4), Septembre(1)}};
  for (const auto& c : cas) {
    // The clock is passed in as a function, so each case sets its own "today". 15 January at 0.6
    // of a day comes back as midnight, and the last day, 3 July, still counts as inside the year.
    const TDatesEffetStd dates(*FGrille.FAnnee, [&] { return c.Aujourdhui; });
    const TypeDateEffet effet = dates.ImpressionStd();
    EXPECT_EQ(effet.DebutDateEffet, c.Attendu);
    EXPECT_EQ(effet.FinDateEffet, c.Attendu);
    EXPECT_FALSE(effet.AvecOubli || effet.AdapterAmbiguites || effet.PermetAction);
  }
}

TEST_F(DatesEffet, RangesMoveOntoWeekStarts) {
  const TDateTime s = FGrille.FAnnee->GetDateDebutPremiereSemaine();
  ASSERT_EQ(s, Septembre(1));
  struct {
    TDateTime Debut;
    TDateTime Fin;
    TDateTime DebutAttendu;
    // A start moves forward to a week start, while an end moves back to the day after one. So s +
    // 12 becomes s + 8, and s + 14.5, although past a week start, also goes back to s + 8 because
    // s + 15 is not reached.
    TDateTime FinAttendue;
  } const cas[] = {
      {0, 0, 0, 0},
      {s, 0, s, 0},             // a week start at midnight stays
      {s + 0.25, 0, s + 7, 0},  // a time of day moves it on
      {s + 3, 0, s + 7, 0},
      {s - 3, 0, s, 0},  // before the first week: its own week's next start
      {s - 7, 0, s - 7, 0},
      {0, s + 8, 0, s + 8},
      {0, s + 12, 0, s + 8},
      {0, s + 14.5, 0, s + 8},
      {0, s - 2, 0, s - 6},
  };
  for (const auto& c : cas) {
    const TypeDateEffet ajuste =
        AjusterDatesEffetSurSemaines(*FGrille.FAnnee, TypeDateEffet::MakeEntre(c.Debut, c.Fin));
    EXPECT_EQ(ajuste.DebutDateEffet, c.DebutAttendu) << c.Debut - s;
    EXPECT_EQ(ajuste.FinDateEffet, c.FinAttendue) << c.Fin - s;
  }
}

TEST_F(DatesEffet, CoveringTheYear) {
  const TDateTime premiere = FGrille.FAnnee->GetPremiereDate();
  const TDateTime derniere = FGrille.FAnnee->GetDerniereDate();
  struct {
    TDateTime Debut;
    TDateTime Fin;
    bool AvecAnnee;
    bool SansAnnee;
  } const cas[] = {{0, 0, true, true},
                   {premiere, 0, true, false},
                   {premiere, derniere, true, false},
                   {premiere + 1, 0, false, false},
                   {premiere, derniere - 1, false, false}};
  for (const auto& c : cas) {
    const TypeDateEffet effet = TypeDateEffet::MakeEntre(c.Debut, c.Fin);
    // With a year, bounds equal to its first and last dates count as covering it; without one, a
    // range covers the year when both ends are open.
    EXPECT_EQ(DateEffetCouvreAnnee(FGrille.FAnnee.get(), effet), c.AvecAnnee);
    EXPECT_EQ(DateEffetCouvreAnnee(nullptr, effet), c.SansAnnee);
  }
}

}  // namespace
}  // namespace calvane
