/*
 * Checks the small date, place and column helpers that the school-life pages share. The free
 * helpers are tested on plain values, while those that turn places into hours, or hours into
 * places, run on a base holding a year grid of ten slots a day. That fixture fills the grid, the
 * year and the hour labels first, and a TRequetesPlaces built on them is then handed to the helper
 * under test.
 */
#include <gtest/gtest.h>

#include "foundation/temps/CustomTime.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/calendrier/TableMrv_JourFerie.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/grille/TableMrv_LibelleHoraire.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "web/viescolaire/TypesEvenementsVieScolaire.h"

namespace calvane {
namespace {

// Gives a time as a fraction of a day, ready to be added to a date: 10h30 is 37800 / 86400 =
// 0.4375.
TDateTime HeureVieScolaire(int32_t AHeures, int32_t AMinutes, double ASecondes = 0) {
  return (AHeures * 3600.0 + AMinutes * 60.0 + ASecondes) / 86400.0;
}

// Monday 1 Sep 2025 to Friday 3 Jul 2026, ten slots a day, slot i from (8 + i)h00 to
// (8 + i)h55.
class PlacesVieScolaireTest : public ::testing::Test {
 protected:
  PlacesVieScolaireTest() {
    TypeGrilleParDefaut grille;
    grille.SequencesParJour = 10;
    grille.PlacesParSequence = 1;
    grille.JoursOuvres = {true, true, true, true, true, false, false};
    ParametresDeBase<TParametresGrille>(*FBase).InitialiserDepuis(grille);
    ParametresDeBase<TParametresAnnee>(*FBase).InitialiserDepuisDates(
        EncoderDate(2025, 9, 1), EncoderDate(2026, 7, 3), true);
    auto& libelles = TableDeBase<TXiLibelleHoraire>(*FBase);
    // Each slot receives two labels, a start and an end. The end at 55 minutes leaves a gap of
    // five minutes before the next start, which lets the tests tell the end of a slot from the
    // start of the following one.
    for (uint32_t place = 0; place < 10; ++place)
      for (auto [position, minutes] :
           {std::pair{TypePositionPlage::H_Debut, 0}, std::pair{TypePositionPlage::H_Fin, 55}}) {
        TypeLibelleHoraire libelle;
        libelle.PlaceDansJour = place;
        libelle.PositionPlage = position;
        libelle.Horaire = TCustomTime::EncoderHeures(static_cast<uint16_t>(8 + place),
                                                     static_cast<uint16_t>(minutes));
        libelle.StrHoraire = TXiLibelleHoraire::StrHoraireDeHeure(libelle.Horaire);
        libelle.AffichageEcran = true;
        libelles.Creer(libelle);
      }
  }
  // Built on request from the tables of FBase, so the result must not be used after the fixture is
  // gone.
  TRequetesPlaces Places() {
    return TRequetesPlaces(
        TableDeBase<TXiJourFerie>(*FBase), TableDeBase<TXiLibelleHoraire>(*FBase),
        ParametresDeBase<TParametresGrille>(*FBase), ParametresDeBase<TParametresAnnee>(*FBase));
  }

  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  // Tuesday 2 September 2025: its first place is 10.
  const TDateTime FMardi = EncoderDate(2025, 9, 2);
};

TEST(TronquerALaMinute, DropsSecondsAndKeepsTheDate) {
  const TDateTime jour = EncoderDate(2025, 9, 2);
  struct Cas {
    TDateTime Entree;
    TDateTime Attendu;
  };
  // Seconds are cut, not rounded: 10:35:59.999 gives 10:35. A value 1e-10 day under 10:36, about
  // nine microseconds, must still give 10:36, since a date stored as a double can fall just short
  // of its minute.
  const Cas cas[] = {
      {jour + HeureVieScolaire(10, 35, 59.999), jour + HeureVieScolaire(10, 35)},
      {jour + HeureVieScolaire(10, 36) - 1e-10, jour + HeureVieScolaire(10, 36)},
      {jour + HeureVieScolaire(23, 59, 59), jour + HeureVieScolaire(23, 59)},
      {jour, jour},
  };
  for (const Cas& c : cas) EXPECT_NEAR(TronquerALaMinute(c.Entree), c.Attendu, 1e-9) << c.Entree;
}

// The two values are modes of a column: 2 lets the user edit it and 0 hides it, so a refused right
// never gives a read-only column.
TEST(ModeColonneDeDroit, GrantedRightIsEditableElseHidden) {
  EXPECT_EQ(ModeColonneDeDroit(true), 2);
  EXPECT_EQ(ModeColonneDeDroit(false), 0);
}

TEST_F(PlacesVieScolaireTest, BoundsOfPlacesRunFromTheFirstStartToTheLastEnd) {
  TRequetesPlaces places = Places();
  // A value that no bound can take, which shows later whether a failed call has written to its
  // outputs.
  TDateTime debut = -1, fin = -1;
  // Tuesday's first place is 10, so 12 and 13 are its slots 2 and 3, from 10h00 to 11h55 by their
  // labels.
  ASSERT_TRUE(BornesDePlaces(places, 12, 13, debut, fin));
  EXPECT_NEAR(debut, FMardi + HeureVieScolaire(10, 0), 1e-9);
  // The end of a place is the start of the next one, the day's last slot ends at its own end.
  EXPECT_NEAR(fin, FMardi + HeureVieScolaire(12, 0), 1e-9);
  ASSERT_TRUE(BornesDePlaces(places, 19, 19, debut, fin));
  EXPECT_NEAR(fin, FMardi + HeureVieScolaire(17, 55), 1e-9);
  debut = fin = -1;
  // A last place before the first one is refused, and both outputs keep the value they had.
  EXPECT_FALSE(BornesDePlaces(places, 13, 12, debut, fin));
  EXPECT_EQ(debut, -1);
  EXPECT_EQ(fin, -1);
}

TEST_F(PlacesVieScolaireTest, TimeAfterTheLastSlotGivesTheNextDaysFirstPlace) {
  TRequetesPlaces places = Places();
  struct Cas {
    TDateTime DateHeure;
    uint32_t Place;
  };
  // The end of a slot is already outside it: 17h54 still gives place 19, while 17h55 gives 20, the
  // first place of Wednesday. Inside the day, 9h30 falls in the slot of 9h00, hence 11.
  const Cas cas[] = {
      {FMardi + HeureVieScolaire(8, 0), 10},   {FMardi + HeureVieScolaire(9, 30), 11},
      {FMardi + HeureVieScolaire(17, 54), 19}, {FMardi + HeureVieScolaire(17, 55), 20},
      {FMardi + HeureVieScolaire(21, 0), 20},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(PlaceDeDateHeureFin(places, 10, c.DateHeure), c.Place) << c.DateHeure;
}

}  // namespace
}  // namespace calvane
