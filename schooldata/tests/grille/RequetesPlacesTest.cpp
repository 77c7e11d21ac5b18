/*
 * Checks the queries that convert between places, weeks, dates and times, and those that look for
 * open places and days. They draw on four blocks of the fixture: holidays, labels, grid and year.
 * Tests change these blocks after the query object exists, and its answers follow the change. Two
 * numberings meet throughout: a place of the year counts all calendar days, while a compact week
 * place counts working days only. The later tests push dates, places and counts far outside the
 * year, where a search must still end with a defined result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/tests/grille/GrilleAnneeEssai.h"

namespace calvane {
namespace {

using essai::TGrilleEssai;

// Places of the fixture's year: 10 a day, day 0 is Monday 1 Sep 2025.
constexpr uint32_t Place(uint32_t AJour, uint32_t ADansJour) {
  // Closed days take numbers too, so a week spans 70 places. Place(8, 3) is 83, the fourth slot of
  // Tuesday 9 September.
  return AJour * 10 + ADansJour;
}

class RequetesPlaces : public ::testing::Test {
 protected:
  TDateTime Date(int32_t AAnnee, int32_t AMois, int32_t AJour) {
    return EncoderDate(AAnnee, AMois, AJour);
  }
  // Declared before the query object, which is built from its blocks, so it is constructed first
  // and destroyed last.
  TGrilleEssai FGrille;
  std::unique_ptr<TRequetesPlaces> FRequetes = CreerPossede<TRequetesPlaces>(
      *FGrille.FFeries, *FGrille.FLibelles, *FGrille.FGrille, *FGrille.FAnnee);
};

TEST_F(RequetesPlaces, WeekPlacesSkipTheClosedDaysOfTheWeek) {
  // With Monday to Friday open, the closed days come last and both numberings agree: 25 is the
  // sixth slot of Wednesday in each.
  EXPECT_EQ(FRequetes->PlaceSemaineComplete(25), 25u);
  FGrille.FGrille->SetJoursOuvres(2, false);  // Wednesday closed
  FGrille.FGrille->SetJoursOuvres(5, true);   // Saturday open
  // The open days are now Monday, Tuesday, Thursday, Friday and Saturday. Compact place 25 is slot
  // 5 of the third one, Thursday, whose complete place is 3 x 10 + 5.
  EXPECT_EQ(FRequetes->PlaceSemaineComplete(25), 35u);
  bool ouvert = false;
  EXPECT_EQ(FRequetes->PlaceSemaineCompacte(35, ouvert), 25u);
  EXPECT_TRUE(ouvert);
  // Complete place 25 is on the closed Wednesday. The result is 50, the first number past the five
  // open days, and the flag tells the caller not to use it as a place.
  EXPECT_EQ(FRequetes->PlaceSemaineCompacte(25, ouvert), 50u);
  EXPECT_FALSE(ouvert);
  // Weeks are numbered from 1, so week 3 adds two full weeks of 70 places, which gives 175.
  EXPECT_EQ(FRequetes->PlaceAnnee(25, 3), 35u + 140u);
  int32_t semaine = 0;
  EXPECT_EQ(FRequetes->PlaceSemaineEtSemaine(175, semaine, ouvert), 25u);
  EXPECT_EQ(semaine, 3);
  EXPECT_EQ(FRequetes->DateDePlaceSemaine(25, 3), Date(2025, 9, 18));
  EXPECT_EQ(FRequetes->JourDePlaceCompacte(25), 3);
  // The third open day of week 2 is Thursday: Monday 8 September plus 3 days.
  EXPECT_EQ(FRequetes->DateDuJourOuvre(2, 2), Date(2025, 9, 11));
}

TEST_F(RequetesPlaces, PlacesAndDatesConvertBothWays) {
  EXPECT_EQ(FRequetes->DateDePlace(Place(8, 3)), Date(2025, 9, 9));
  // The time within the day is dropped, so the result is the first place of day 8.
  EXPECT_EQ(FRequetes->PremierePlaceDeDate(Date(2025, 9, 9) + 0.7), 80);
  // The result is signed, and the day before the year begins gives -10. Callers must test for this
  // before using it as an unsigned place.
  EXPECT_EQ(FRequetes->PremierePlaceDeDate(Date(2025, 8, 31)), -10);
  uint32_t complete = 0;
  // Place 83 is 70 + 13, hence place 13 of the second week.
  EXPECT_EQ(FRequetes->SemaineDePlace(Place(8, 3), complete), 2);
  EXPECT_EQ(complete, 13u);
  EXPECT_EQ(FRequetes->PlaceDeDateHeure(Date(2025, 9, 2) + TCustomTime::EncoderHeures(10, 30)),
            12u);
  EXPECT_EQ(FRequetes->DateHeureDePlace(12, false),
            Date(2025, 9, 2) + TCustomTime::EncoderHeures(10, 0));
  // The end of a slot is the start of the next one, 11h00, and not the label of 10h55. The day's
  // last slot has no successor and ends at its own label.
  EXPECT_EQ(FRequetes->DateHeureDePlace(12, true),
            Date(2025, 9, 2) + TCustomTime::EncoderHeures(11, 0));
  EXPECT_EQ(FRequetes->DateHeureDePlace(19, true),
            Date(2025, 9, 2) + TCustomTime::EncoderHeures(17, 55));
  EXPECT_TRUE(FRequetes->EstApresMidi(Place(71, 5)));
  // The query works on the slot within the day, so a place of the year can be passed as it is.
  // Afternoon starts at slot 5.
  EXPECT_FALSE(FRequetes->EstApresMidiDansJour(Place(71, 4)));
  EXPECT_EQ(FRequetes->DebutDemiJournee(Place(3, 7)), Place(3, 5));
  EXPECT_EQ(FRequetes->DebutDemiJournee(Place(3, 2)), Place(3, 0));
}

TEST_F(RequetesPlaces, ASlotOfTheDayIsFoundFromATime) {
  struct {
    uint16_t Heures, Minutes;
    int32_t Place;
  } const cas[] = {{7, 0, 0}, {8, 0, 0}, {10, 30, 2}, {10, 57, 2}, {17, 54, 9}, {18, 30, 9}};
  for (const auto& c : cas)
    EXPECT_EQ(FRequetes->PlaceDuJourDeHeure(Date(2025, 9, 2) +
                                            TCustomTime::EncoderHeures(c.Heures, c.Minutes)),
              c.Place)
        << c.Heures << "h" << c.Minutes;
}

TEST_F(RequetesPlaces, ShiftingInsideADayStopsAtItsEdges) {
  struct {
    uint32_t Place;
    int32_t Decalage;
    bool HorsJour;
    // Going forward stops at the first place of the next day whatever the flag says. Going back
    // stops at the day's own first place, or at the last place of the day before when HorsJour is
    // true.
    uint32_t Attendu;
  } const cas[] = {
      {Place(2, 3), 100, false, Place(3, 0)},
      {Place(2, 3), 100, true, Place(3, 0)},
      {Place(2, 3), -100, false, Place(2, 0)},
      {Place(2, 3), -100, true, Place(1, 9)},
      {Place(2, 3), 2, false, Place(2, 5)},
      {Place(2, 3), -2, true, Place(2, 1)},
      // The year's first place has nothing before it.
      {Place(0, 3), -100, true, 0},
      {Place(0, 0), -1, true, 0},
  };
  for (const auto& c : cas)
    EXPECT_EQ(FRequetes->DecalerPlaceDansJour(c.Place, c.Decalage, c.HorsJour), c.Attendu)
        << c.Place << " " << c.Decalage << " " << c.HorsJour;
}

TEST_F(RequetesPlaces, TheNextOpenPlaceAfterFridayIsMondayMorning) {
  // The second argument asks to skip free half-days, the third to count holidays as closed.
  EXPECT_EQ(FRequetes->PlaceOuvreeSuivante(Place(4, 9), false, true), Place(7, 0));
  EXPECT_EQ(FRequetes->PlaceOuvreePrecedente(Place(7, 0), false, true), Place(4, 9));
  // This variant keeps a place that is already open, whereas PlaceOuvreeSuivante moves on in every
  // case shown here.
  EXPECT_EQ(FRequetes->PlaceOuvreeOuSuivante(Place(3, 4), true), Place(3, 4));
  EXPECT_EQ(FRequetes->PlaceOuvreeOuSuivante(Place(5, 4), true), Place(7, 0));
  // A bank holiday on Monday 8 Sep is skipped only when holidays count.
  FGrille.AjouterFerie(Date(2025, 9, 8), Date(2025, 9, 8));
  EXPECT_EQ(FRequetes->PlaceOuvreeSuivante(Place(4, 9), false, true), Place(8, 0));
  EXPECT_EQ(FRequetes->PlaceOuvreeSuivante(Place(4, 9), false, false), Place(7, 0));
  // From the year's last open place the walk ends at or past its last slot.
  const auto derniere = static_cast<uint32_t>(FRequetes->PremierePlaceDeDate(Date(2026, 7, 3)) + 9);
  EXPECT_GE(FRequetes->PlaceOuvreeSuivante(derniere, false, true), derniere);
  // A caller must check the result with PlaceOuvree, since a search with no open place left still
  // returns a number.
  EXPECT_FALSE(FRequetes->PlaceOuvree(FRequetes->PlaceOuvreeSuivante(derniere, false, true), true));
}

// A date that is not a number or is further than any year gives a place far outside the
// year, on the side it lies, instead of an undefined conversion.
TEST_F(RequetesPlaces, ADateThatIsNotANumberOrFarAwayGivesAPlaceOutsideTheYear) {
  const int32_t premiere = FRequetes->PremierePlaceDeDate(Date(2025, 9, 1));
  const int32_t derniere = FRequetes->PremierePlaceDeDate(Date(2026, 7, 3));
  // A value that is not a number lies on neither side, and is placed before the year like the
  // dates that are too early.
  for (const double date : {std::nan(""), -std::numeric_limits<double>::infinity(), -1e300}) {
    SCOPED_TRACE(date);
    EXPECT_LT(FRequetes->PremierePlaceDeDate(date), premiere);
  }
  for (const double date : {std::numeric_limits<double>::infinity(), 1e300}) {
    SCOPED_TRACE(date);
    EXPECT_GT(FRequetes->PremierePlaceDeDate(date), derniere);
  }
}

// From a place far past the year, as a call may carry, the previous open place is the
// year's last one, with or without free half-days, as from the day after the year.
TEST_F(RequetesPlaces, ThePreviousOpenPlaceFromFarPastTheYearIsTheYearsLast) {
  const auto derniere = static_cast<uint32_t>(FRequetes->PremierePlaceDeDate(Date(2026, 7, 3)) + 9);
  for (const bool libres : {false, true}) {
    SCOPED_TRACE(libres);
    // The day after the year serves as reference. The two bounds below place the answer among the
    // ten places of the last day, without naming the slot.
    const uint32_t attendue = FRequetes->PlaceOuvreePrecedente(derniere + 1, libres, true);
    EXPECT_LE(attendue, derniere);
    EXPECT_GT(attendue, derniere - 10);
    // The number is 16 below the top of the unsigned range. Read as signed it would be negative
    // and look like a place before the year.
    EXPECT_EQ(FRequetes->PlaceOuvreePrecedente(0xFFFFFFF0u, libres, true), attendue);
    EXPECT_EQ(FRequetes->PlaceOuverteOuPrecedente(0xFFFFFFF0u, libres), attendue);
  }
}

// From a place past what a day's first place can be numbered by, the walk forward ends at once
// past the year instead of going round to the year's own places.
TEST_F(RequetesPlaces, TheNextOpenPlaceFromFarPastTheYearIsNoneOfTheYears) {
  const auto derniere = static_cast<uint32_t>(FRequetes->PremierePlaceDeDate(Date(2026, 7, 3)) + 9);
  for (const bool libres : {false, true}) {
    SCOPED_TRACE(libres);
    EXPECT_GT(FRequetes->PlaceOuvreeSuivante(0x80000001u, libres, true), derniere);
    // Two steps of one day from here would pass the top of the unsigned range and come back to
    // place 4, an open place of the first Monday.
    EXPECT_GT(FRequetes->PlaceOuvreeSuivante(0xFFFFFFF0u, libres, true), derniere);
    EXPECT_GT(FRequetes->PlaceOuvreeSuivante(derniere + 1, libres, true), derniere);
  }
}

TEST_F(RequetesPlaces, FreeHalfDaysAreSkippedWhenAsked) {
  // The first argument is the half-day, 1 for the afternoon, and the second the day of the week, 2
  // for Wednesday.
  FGrille.FGrille->SetJoursLibres(1, 2, true);  // Wednesday afternoon
  EXPECT_TRUE(FRequetes->DemiJourneeLibre(Place(2, 5)));
  EXPECT_FALSE(FRequetes->DemiJourneeLibre(Place(2, 4)));
  // The second argument decides whether a free half-day counts as closed, so the same place is
  // closed here and open on the next line.
  EXPECT_FALSE(FRequetes->PlaceOuverte(Place(2, 5), true));
  EXPECT_TRUE(FRequetes->PlaceOuverte(Place(2, 5), false));
  EXPECT_TRUE(FRequetes->PlaceDemiJourneeLibre(Place(2, 7)));
  EXPECT_EQ(FRequetes->PlaceOuvreeSuivante(Place(2, 4), true, true), Place(3, 0));
  // From the middle of the free afternoon the search goes forward to Thursday's first slot, or
  // back to the last slot of Wednesday morning.
  EXPECT_EQ(FRequetes->PlaceOuverteOuSuivante(Place(2, 7), true), Place(3, 0));
  EXPECT_EQ(FRequetes->PlaceOuverteOuPrecedente(Place(2, 7), true), Place(2, 4));
  EXPECT_FALSE(FRequetes->DemiJourneeOuvreeDeDate(1, true, Date(2025, 9, 3)));
  EXPECT_TRUE(FRequetes->DemiJourneeOuvreeDeDate(0, true, Date(2025, 9, 3)));
}

TEST_F(RequetesPlaces, OpenPlacesAreCountedOverARange) {
  // A range whose end comes before its start holds no place, and the count is 0.
  EXPECT_EQ(FRequetes->NombrePlacesOuvertes(10, 5), 0);
  // Both ends are included. Places 0 to 69 make one week, of which five days of 10 are open; a
  // holiday on Wednesday then takes away 10.
  EXPECT_EQ(FRequetes->NombrePlacesOuvertes(0, 69), 50);
  FGrille.AjouterFerie(Date(2025, 9, 3), Date(2025, 9, 3));
  EXPECT_EQ(FRequetes->NombrePlacesOuvertes(0, 69), 40);
}

TEST_F(RequetesPlaces, BoundsOfARangeAreItsFirstAndLastWorkingDayPlaces) {
  uint32_t premiere = 0, derniere = 0;
  int32_t semainePremiere = 0, semaineDerniere = 0;
  // The range starts on Saturday at slot 5 and ends on Monday at slot 5. Its start moves to
  // Monday's first slot, not to slot 5, and the results are places within the week with their week
  // numbers.
  EXPECT_TRUE(FRequetes->BornesPlacesValides(Place(5, 5), Place(7, 5), premiere, derniere,
                                             semainePremiere, semaineDerniere));
  EXPECT_EQ(premiere, 0u);
  EXPECT_EQ(semainePremiere, 2);
  EXPECT_EQ(derniere, 5u);
  EXPECT_EQ(semaineDerniere, 2);
  // Saturday to Sunday holds no working day, so the query returns false and the outputs must not
  // be used.
  EXPECT_FALSE(FRequetes->BornesPlacesValides(Place(5, 5), Place(6, 5), premiere, derniere,
                                              semainePremiere, semaineDerniere));
}

TEST_F(RequetesPlaces, AWeekAndARankAreFoundFromADate) {
  int32_t semaine = 0, rang = 0;
  // The first argument says what to do with a closed day: 2 fails, 0 goes forward to Monday of
  // week 2, and 1 goes back to Friday of week 1, whose rank is 4.
  EXPECT_FALSE(FRequetes->SemaineEtJourDeDate(2, semaine, Date(2025, 9, 7), rang));
  EXPECT_TRUE(FRequetes->SemaineEtJourDeDate(0, semaine, Date(2025, 9, 7), rang));
  EXPECT_EQ(semaine, 2);
  EXPECT_EQ(rang, 0);
  EXPECT_TRUE(FRequetes->SemaineEtJourDeDate(1, semaine, Date(2025, 9, 7), rang));
  EXPECT_EQ(semaine, 1);
  EXPECT_EQ(rang, 4);
  EXPECT_TRUE(FRequetes->SemaineEtJourDeDate(2, semaine, Date(2025, 9, 10), rang));
  EXPECT_EQ(semaine, 2);
  EXPECT_EQ(rang, 2);
  // Nothing comes before the year, so going back fails on a date in August, while going forward
  // reaches week 1.
  EXPECT_FALSE(FRequetes->SemaineEtJourDeDate(1, semaine, Date(2025, 8, 1), rang));
  EXPECT_TRUE(FRequetes->SemaineEtJourDeDate(0, semaine, Date(2025, 8, 1), rang));
  EXPECT_EQ(semaine, 1);
}

TEST_F(RequetesPlaces, ABankHolidayGivesThePreviousOpenDayAndItsReason) {
  FGrille.AjouterFerie(Date(2026, 5, 1), Date(2026, 5, 1), "FGrilleête du travail");
  struct {
    TDateTime Date;
    bool Precedent;
    TDateTime Attendu;
    const char* Message;
  } const cas[] = {
      {Date(2026, 5, 1), true, Date(2026, 4, 30), "Le 01/05/2026 est un jour férié."},
      {Date(2026, 5, 1), false, Date(2026, 5, 4), "Le 01/05/2026 est un jour férié."},
      {Date(2025, 9, 6), false, Date(2025, 9, 8), "Le 06/09/2025 n'est pas un jour ouvré."},
      {Date(2025, 8, 15), true, Date(2025, 9, 1),
       "Le 15/08/2025 est en dehors de l'année scolaire."},
      {Date(2026, 7, 20), false, Date(2026, 7, 3),
       "Le 20/07/2026 est en dehors de l'année scolaire."},
      {Date(2026, 4, 29) + 0.5, true, Date(2026, 4, 29), ""},
  };
  for (const auto& c : cas) {
    // The text is filled beforehand to show that it is emptied when the date is accepted, as in
    // the last case, where the half day is also dropped from the result.
    std::string message = "ancien";
    EXPECT_EQ(FRequetes->DateJourOuvreValide(c.Precedent, true, c.Date, message), c.Attendu)
        << c.Message;
    EXPECT_EQ(message, c.Message);
    // The short overload must pick the same date as the one that explains its choice.
    EXPECT_EQ(FRequetes->DateJourOuvreValide(c.Precedent, c.Date), c.Attendu) << c.Message;
  }
}

TEST_F(RequetesPlaces, WithoutAnOpenDayInTheBoundsTheSearchEndsJustOutside) {
  std::string message;
  // Saturday and Sunday only: no open day either way.
  const TDateTime date = FRequetes->DateJourOuvreValide(true, true, Date(2025, 9, 6), message,
                                                        Date(2025, 9, 6), Date(2025, 9, 7));
  // The result is the day after the upper bound, even though the previous day was asked for. A
  // caller that passes bounds has to compare the result with them.
  EXPECT_EQ(date, Date(2025, 9, 8));
}

TEST_F(RequetesPlaces, WorkingDaysAreAddedAndRemovedWithinTheYear) {
  // The starting day is not counted: from Friday the three days are Monday 8, Tuesday 9 and
  // Wednesday 10.
  EXPECT_EQ(FRequetes->AjouterJoursOuvres(3, Date(2025, 9, 5)), Date(2025, 9, 10));
  EXPECT_EQ(FRequetes->RetirerJoursOuvres(1, Date(2025, 9, 8)), Date(2025, 9, 5));
  EXPECT_EQ(FRequetes->AjouterJoursOuvres(0, Date(2025, 9, 5)), Date(2025, 9, 5));
  // A count larger than the days left stops at the end of the year, and at its start when going
  // back.
  EXPECT_EQ(FRequetes->AjouterJoursOuvres(4000000000u, Date(2026, 6, 1)), Date(2026, 7, 3));
  EXPECT_EQ(FRequetes->RetirerJoursOuvres(4000000000u, Date(2025, 10, 1)), Date(2025, 9, 1));
}

// Counting from a date before the year starts from the year's first open day, however far back
// the date lies (a peer's -5.5e303 is beyond a day's step); counting back from after the year,
// from its last one.
TEST_F(RequetesPlaces, WorkingDaysCountedFromLongBeforeTheYearStartAtItsFirstOpenDay) {
  // Here the first open day is itself counted as one, so three days from January 2024 end on 3
  // September, and one day gives 1 September.
  const struct {
    TDateTime Depuis;
    uint32_t Nombre;
    TDateTime Attendue;
  } cas[] = {{Date(2024, 1, 1), 3, Date(2025, 9, 3)},
             {-5.5e303, 1, Date(2025, 9, 1)},
             {-1e16, 2, Date(2025, 9, 2)},
             {-std::numeric_limits<double>::infinity(), 1, Date(2025, 9, 1)},
             {std::numeric_limits<double>::quiet_NaN(), 1, Date(2025, 9, 1)}};
  for (const auto& [depuis, nombre, attendue] : cas)
    EXPECT_EQ(FRequetes->AjouterJoursOuvres(nombre, depuis), attendue) << depuis;
  // And back from long after it, from its last open day.
  const TDateTime derniere = FRequetes->RetirerJoursOuvres(1, Date(2027, 1, 1));
  EXPECT_LE(derniere, FGrille.FAnnee->GetDerniereDate());
  // A value that is not a number counts as after the year when going back, but as before it when
  // going forward, so both searches start at an end of the year.
  for (TDateTime depuis : {5.5e303, 1e16, std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN()})
    EXPECT_EQ(FRequetes->RetirerJoursOuvres(1, depuis), derniere) << depuis;
}

TEST_F(RequetesPlaces, ADateIsMovedIntoAWeekSet) {
  TypeDomaine semaines;
  semaines.AjouterIntervalle(3, 5);
  // A date before the set moves to the first day of its first week, Monday of week 3. One after it
  // moves to the end of its last week, and one inside stays.
  EXPECT_EQ(FRequetes->DateDansDomaine(semaines, Date(2025, 9, 2)), Date(2025, 9, 15));
  EXPECT_EQ(FRequetes->DateDansDomaine(semaines, Date(2025, 10, 14)),
            FGrille.FAnnee->DateFinSemaine(5));
  EXPECT_EQ(FRequetes->DateDansDomaine(semaines, Date(2025, 9, 17)), Date(2025, 9, 17));
  // An empty set has no week to move to, so the date comes back unchanged.
  EXPECT_EQ(FRequetes->DateDansDomaine(TypeDomaine(), Date(2025, 10, 14)), Date(2025, 10, 14));
}

TEST_F(RequetesPlaces, LunchBoundsAreTheNarrowestOfTheActiveServices) {
  FGrille.FGrille->SetServiceDemiPensionActif(0, true);
  FGrille.FGrille->SetDebutServiceDemiPension(0, 4);
  FGrille.FGrille->SetFinServiceDemiPension(0, 7);
  FGrille.FGrille->SetServiceDemiPensionActif(1, true);
  FGrille.FGrille->SetDebutServiceDemiPension(1, 5);
  FGrille.FGrille->SetFinServiceDemiPension(1, 6);
  // Service 2 is inactive, so its start at 8 must not count. Among the two services switched on
  // here, the latest start is 5 and the earliest end is 6.
  FGrille.FGrille->SetServiceDemiPensionActif(2, false);
  FGrille.FGrille->SetDebutServiceDemiPension(2, 8);
  int32_t debut = -1, fin = -1;
  FRequetes->BornesDemiPension(debut, fin);
  EXPECT_EQ(debut, 5);
  EXPECT_EQ(fin, 6);
}

class RequetesPlacesAnneeMercredi : public ::testing::Test {
 protected:
  void SetUp() override {
    // The year starts on Wednesday 3 Sep 2025; Monday 17 Nov 2025 (week 12) is a holiday.
    FGrille.FAnnee->InitialiserDepuisDates(EncoderDate(2025, 9, 3), EncoderDate(2026, 7, 3), true);
    FGrille.AjouterFerie(EncoderDate(2025, 11, 17), EncoderDate(2025, 11, 17));
  }
  TGrilleEssai FGrille;
  std::unique_ptr<TRequetesPlaces> FRequetes = CreerPossede<TRequetesPlaces>(
      *FGrille.FFeries, *FGrille.FLibelles, *FGrille.FGrille, *FGrille.FAnnee);
};

TEST_F(RequetesPlacesAnneeMercredi, AWeekPlaceIsClosedInTheWeeksWhereItsDayIs) {
  TypeDomaine resultat;
  // Place 3 is a Monday slot. Week 1 counts as closed because its Monday comes before the first
  // day of the year, and week 12 because of the holiday.
  FRequetes->DomaineFermeDePlace(3, TypeDomaine::Plein(), resultat);  // Monday
  TypeDomaine attendu;
  attendu.AjouterSemaine(1);
  attendu.AjouterSemaine(12);
  EXPECT_EQ(resultat, attendu) << resultat.ToString();
  TypeDomaine filtre = TypeDomaine::Plein();
  // The third argument of the query is replaced, not added to, so week 1 is gone from the result
  // once the filter leaves it out.
  filtre.EnleverSemaine(1);
  FRequetes->DomaineFermeDePlace(3, filtre, resultat);
  EXPECT_EQ(resultat.ToString(), "[12]");
  FRequetes->DomaineFermeDePlace(43, TypeDomaine::Plein(), resultat);  // Friday
  EXPECT_TRUE(resultat.EstVide()) << resultat.ToString();
  // A five-day week has places 0 to 49. A place past them gives an empty set and does not raise.
  FRequetes->DomaineFermeDePlace(50, TypeDomaine::Plein(), resultat);  // beyond the week
  EXPECT_TRUE(resultat.EstVide());
}

TEST_F(RequetesPlacesAnneeMercredi, AVeryLongClosedPeriodEndsQuickly) {
  // The period covers eleven million days, so the search has to be limited to the year's own dates
  // instead of walking through each closed day.
  FGrille.AjouterFerie(-1e6, 1e7);
  TypeDomaine resultat;
  FRequetes->DomaineFermeDePlace(3, TypeDomaine::Plein(), resultat);
  TypeDomaine annee;
  annee.AjouterIntervalle(1, static_cast<int32_t>(FGrille.FAnnee->GetNumeroDerniereSemaine()));
  // The comparison tests inclusion: the weeks of the year must be in the result, which may hold
  // others.
  EXPECT_TRUE(annee <= resultat) << resultat.ToString();
}

}  // namespace
}  // namespace calvane
