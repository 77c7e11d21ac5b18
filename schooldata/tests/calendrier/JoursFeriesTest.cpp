/*
 * Checks how holiday periods are found by date, by exact bound and over a range of days. The tests
 * fill the fixture's grid through AjouterFerie, then question its FFeries table, which answers
 * with row numbers and uses 0 for no match. gtest builds a new fixture for each test, so no period
 * carries over from one test to the next.
 */
#include <gtest/gtest.h>

#include "schooldata/tests/grille/GrilleAnneeEssai.h"

namespace calvane {
namespace {

using namespace essai;

class JoursFeries : public ::testing::Test {
 protected:
  TDateTime Mai(int32_t AJour) { return EncoderDate(2026, 5, AJour); }
  TGrilleEssai FGrille;
};

TEST_F(JoursFeries, APeriodHoldsItsDaysBothEndsIncluded) {
  const uint32_t pont = FGrille.AjouterFerie(Mai(1), Mai(5), "Pont de mai");
  // The added 0.75 is 18:00 on 5 May: a time during the last day still belongs to the period, so
  // its end is not midnight at the start of that day.
  struct {
    TDateTime Date;
    bool Ferie;
  } const cas[] = {{EncoderDate(2026, 4, 30), false},
                   {Mai(1), true},
                   {Mai(3), true},
                   {Mai(5), true},
                   {Mai(5) + 0.75, true},
                   {Mai(6), false}};
  for (const auto& c : cas) {
    EXPECT_EQ(FGrille.FFeries->EstJourFerie(c.Date), c.Ferie) << c.Date;
    EXPECT_EQ(FGrille.FFeries->JourFerieDeDate(c.Date), c.Ferie ? pont : 0u) << c.Date;
  }
}

TEST_F(JoursFeries, AShorterPeriodInsideALongerOneHidesNoDayOfIt) {
  // Spring holidays 18 Apr - 3 May with Easter Monday (6 Apr) and 1 May inside
  // and outside them: the first period to end is not always the one holding the date.
  const uint32_t printemps = FGrille.AjouterFerie(EncoderDate(2026, 4, 18), Mai(3), "Printemps");
  const uint32_t premierMai = FGrille.AjouterFerie(Mai(1), Mai(1), "FGrilleête du travail");
  FGrille.AjouterFerie(EncoderDate(2026, 4, 6), EncoderDate(2026, 4, 6), "Lundi de Pâques");
  EXPECT_EQ(FGrille.FFeries->JourFerieDeDate(EncoderDate(2026, 4, 20)), printemps);
  EXPECT_EQ(FGrille.FFeries->JourFerieDeDate(Mai(1)), premierMai);
  // 2 May follows the one-day period but still lies in the longer one. A lookup that looked only
  // at the latest start before the date would stop at 1 May and answer 0.
  EXPECT_EQ(FGrille.FFeries->JourFerieDeDate(Mai(2)), printemps);
  EXPECT_FALSE(FGrille.FFeries->EstJourFerie(EncoderDate(2026, 4, 7)));
}

TEST_F(JoursFeries, TwoPeriodsCannotStartOnTheSameDay) {
  FGrille.AjouterFerie(Mai(1), Mai(1));
  // The start date alone decides: the ends differ, 1 and 8 May, yet the second row is refused and
  // the count stays at 1.
  EXPECT_THROW(FGrille.AjouterFerie(Mai(1), Mai(8)), EExceptionCreationImpossible);
  EXPECT_EQ(FGrille.FFeries->NombreArticles(), 1u);
}

TEST_F(JoursFeries, ExactLookupsAndPeriodsMeetingARange) {
  const uint32_t pont = FGrille.AjouterFerie(Mai(1), Mai(5));
  const uint32_t armistice = FGrille.AjouterFerie(Mai(8), Mai(8));
  const uint32_t ascension = FGrille.AjouterFerie(Mai(14), Mai(15));
  EXPECT_EQ(FGrille.FFeries->JourFerieDeDateDebut(Mai(1)), pont);
  // 5 May is inside the period but is not its start, so the exact lookup answers 0.
  EXPECT_EQ(FGrille.FFeries->JourFerieDeDateDebut(Mai(5)), 0u);
  EXPECT_EQ(FGrille.FFeries->JourFerieDeDateFin(Mai(5)), pont);
  // Touching only the last day of a period counts.
  EXPECT_EQ(FGrille.FFeries->JoursFeriesSurPeriode(Mai(5), Mai(8)),
            (std::vector<uint32_t>{pont, armistice}));
  EXPECT_EQ(FGrille.FFeries->JoursFeriesSurPeriode(Mai(9), Mai(13)), std::vector<uint32_t>{});
  EXPECT_EQ(FGrille.FFeries->JoursFeriesSurPeriode(Mai(1), Mai(31)),
            (std::vector<uint32_t>{pont, armistice, ascension}));
}

TEST_F(JoursFeries, IntervalsOfRowsAreSortedAndMergedWhenTheyFollowEachOther) {
  const uint32_t a = FGrille.AjouterFerie(Mai(6), Mai(7));
  const uint32_t b = FGrille.AjouterFerie(Mai(1), Mai(5));
  const uint32_t c = FGrille.AjouterFerie(Mai(14), Mai(15));
  const TTableauIntervalDateTime attendu = {CreerIntervalle(Mai(1), Mai(7)),
                                            CreerIntervalle(Mai(14), Mai(15))};
  // Row 99 does not exist and is skipped. The others come out in date order: 1-5 and 6-7 May join
  // as 1-7 because 6 follows 5, while 14-15 stays apart.
  EXPECT_EQ(FGrille.FFeries->IntervallesDeJoursFeries({c, a, 99, b}), attendu);
}

}  // namespace
}  // namespace calvane
