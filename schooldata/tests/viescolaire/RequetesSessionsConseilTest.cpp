/*
 * Checks how a weekly placement in the timetable grid is turned into places of a council session,
 * which has its own dates, starting slot, places per sequence and length of day. The fixture
 * writes sessions as bare rows and renders the occurrences found as short strings, so a case
 * compares a whole result at once. The later tests look at the session's weeks, at the conversion
 * of a single place, and at a placement limited to one week.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "schooldata/viescolaire/Requetes_SessionsConseil.h"
#include "schooldata/viescolaire/TableMrv_SessionConseil.h"

namespace calvane {
namespace {

// Ten timetable places a day, Monday to Friday; week 1 from Monday 1 September 2025, so
// Monday 15 September is in week 3.
class RequetesSessionsConseilDansBase : public ::testing::Test, public essai::TBaseXiMrvEssai {
 protected:
  // APlaceRelative is the grid slot at which the session's day starts, and ADureeParJour the
  // number of session places in a day. The latter must follow the granularity: ten slots at twice
  // the places make 20.
  uint32_t Session(TDateTime ADebut, TDateTime AFin, uint32_t APlaceRelative,
                   uint32_t APlacesParSequence, uint32_t ADureeParJour) {
    TypeSessionConseil session;
    session.Ident = ++FIdent;
    session.Libelle = "Session " + std::to_string(FIdent);
    session.DateDebut = ADebut;
    session.DateFin = AFin;
    session.PlaceRelativeAZav = APlaceRelative;
    session.PlacesParSequence = APlacesParSequence;
    session.DureeParJour = ADureeParJour;
    // The grading period does not matter here: the row goes in without one.
    return Table<TXiSessionConseil>().TCustomXi::Creer(&session);
  }
  // "place/duration@week" for each occurrence.
  std::string Occurrences(uint32_t ASession, uint32_t APlace, uint32_t ADuree) {
    TypePlaceEtDuree placement;
    placement.Place = APlace;
    placement.Duree = ADuree;
    // The placement runs all year, so the session's dates alone decide which weeks give an
    // occurrence.
    placement.Domaine.AjouterIntervalle(1, 44);
    std::string texte;
    for (const TypePlaceEtDuree& occurrence :
         Requetes<TRequetesSessionsConseil>().OccurrencesDansSession(ASession, placement).Items())
      texte += std::to_string(occurrence.Place) + "/" + std::to_string(occurrence.Duree) + "@" +
               std::to_string(occurrence.Domaine.PremiereSemaine()) + " ";
    return texte;
  }

  const TDateTime FLundi = EncoderDate(2025, 9, 15);
  uint32_t FIdent = 0;
};

TEST_F(RequetesSessionsConseilDansBase, OccurrencesDUnCoursHebdomadaire) {
  const uint32_t memeGrille = Session(FLundi, FLundi + 4, 0, 1, 10);
  const uint32_t deuxFois = Session(FLundi, FLundi + 4, 0, 2, 20);
  const uint32_t apresTroisPlaces = Session(FLundi, FLundi + 4, 3, 1, 6);
  // Ends on Friday 26 September, so it holds two working weeks, 3 and 4.
  const uint32_t dixJours = Session(FLundi, FLundi + 11, 0, 1, 10);
  // Runs from Wednesday 17 to Tuesday 23 September: the Monday of week 3 is before it and that of
  // week 4 inside.
  const uint32_t depuisMercredi = Session(FLundi + 2, FLundi + 8, 0, 1, 10);
  struct Cas {
    const char* Nom;
    uint32_t Session;
    uint32_t Place;
    uint32_t Duree;
    const char* Attendu;
  };
  // A session place is the open day's rank times the places per day, plus the slot counted from
  // the session's start and scaled. Place 22 is Wednesday slot 2, so at double granularity 2 x 20
  // + 2 x 2 = 44, lasting 4. Slots 2 to 4 against a start at 3 leave 2 places from 0. Weekends are
  // not counted: the second Monday is day 5, giving 52, and from a Wednesday it is day 3, giving
  // 32.
  const Cas cas[] = {
      {"same grid: Monday slot 2, Wednesday slot 4", memeGrille, 2, 1, "2/1@3 "},
      {"same grid, Wednesday", memeGrille, 24, 2, "24/2@3 "},
      {"twice the places per sequence", deuxFois, 22, 2, "44/4@3 "},
      {"entirely before the session day", apresTroisPlaces, 1, 2, ""},
      {"clipped to the session day's start", apresTroisPlaces, 2, 3, "0/2@3 "},
      {"ten days: two Mondays", dixJours, 2, 1, "2/1@3 52/1@4 "},
      {"from a Wednesday: the next Monday", depuisMercredi, 2, 1, "32/1@4 "},
      {"missing session", 99, 2, 1, ""},
  };
  for (const Cas& c : cas) EXPECT_EQ(Occurrences(c.Session, c.Place, c.Duree), c.Attendu) << c.Nom;
}

TEST_F(RequetesSessionsConseilDansBase, SemainesHorsDeLaSessionSansOccurrence) {
  const uint32_t session = Session(FLundi, FLundi + 4, 0, 1, 10);
  TypePlaceEtDuree placement;
  placement.Place = 2;
  placement.Duree = 1;
  // Starts one week after the session's only week, so the two have no week in common.
  placement.Domaine.AjouterIntervalle(4, 44);
  EXPECT_TRUE(
      Requetes<TRequetesSessionsConseil>().OccurrencesDansSession(session, placement).Nombre() ==
      0);
  TypeDomaine semaine3;
  semaine3.AjouterSemaine(3);
  EXPECT_EQ(Requetes<TRequetesSessionsConseil>().GetDomaineSession(session), semaine3);
}

// The grid counts two places per sequence here; a = 7 places, d = 1 sequence.
TEST_F(RequetesSessionsConseilDansBase, TimetablePlacesInSessionPlacesByGranularity) {
  TypeGrilleParDefaut grille;
  grille.SequencesParJour = 10;
  grille.PlacesParSequence = 2;
  grille.JoursOuvres = {true, true, true, true, true, false, false};
  // Must come before the requests below, which read the places per sequence from this grid.
  ParametresDeBase<TParametresGrille>(*FBase).InitialiserDepuis(grille);
  struct Cas {
    const char* Nom;
    int32_t PlacesParSequence;
    int32_t Attendu;
  };
  // One sequence is 2 grid places, so 7 - 2 leaves 5. Equal granularity keeps 5 and double gives
  // 10. Otherwise just the 2 whole sequences count, each worth the session's places: 2 x 1 = 2 and
  // 2 x 3 = 6.
  const Cas cas[] = {
      {"equal: one to one", 2, 5},
      {"double: each place counts twice", 4, 10},
      {"lower: whole sequences", 1, 2},
      {"not a multiple: whole sequences", 3, 6},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(
        Requetes<TRequetesSessionsConseil>().PlaceGrilleEnPlaceSession(7, c.PlacesParSequence, 1),
        c.Attendu)
        << c.Nom;
  EXPECT_TRUE(Requetes<TRequetesSessionsConseil>().EstMultipleDeSequence(4));
  EXPECT_FALSE(Requetes<TRequetesSessionsConseil>().EstMultipleDeSequence(1));
}

TEST_F(RequetesSessionsConseilDansBase, APlacementOfOneWeekTakesItsOnlyOccurrence) {
  const uint32_t dixJours = Session(FLundi, FLundi + 11, 0, 1, 10);
  // Place 12 is Tuesday slot 2. Week 4's Tuesday is the session's day 6, counted from 0 over open
  // days, hence 6 x 10 + 2 = 62. The call writes its result over both arguments.
  uint32_t place = 12;
  uint32_t duree = 2;
  EXPECT_TRUE(
      Requetes<TRequetesSessionsConseil>().PlaceEtDureeDansSession(dixJours, 4, place, duree));
  EXPECT_EQ(place, 62u);
  EXPECT_EQ(duree, 2u);
  // Set again because the call above replaced it. Week 6 is outside the session, and a failed call
  // must leave the place as it was.
  place = 12;
  EXPECT_FALSE(
      Requetes<TRequetesSessionsConseil>().PlaceEtDureeDansSession(dixJours, 6, place, duree));
  EXPECT_EQ(place, 12u);
}

}  // namespace
}  // namespace calvane
