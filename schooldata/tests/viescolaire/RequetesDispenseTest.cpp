#include <gtest/gtest.h>

#include "schooldata/tests/cours/CoursDEleveEssai.h"
#include "schooldata/viescolaire/Requetes_Dispense.h"

namespace calvane {
namespace {

using essai::kJeudiCoursDEleve;
using essai::kLundiCoursDEleve;
using essai::LundiDeSemaineCoursDEleve;

// Martin in class A all year; a day has 10 slots from 8h00, mornings are
// slots 0 to 4. Sport on Monday slots 2-3 and Thursday slots 2-3, music on
// Thursday slots 6-7 (an afternoon).
class RequetesDispense : public testing::Test, public essai::TCoursDEleveEssai {
 protected:
  RequetesDispense() {
    B.Membre(FEleve, Classe, B.FClasseA, LundiDeSemaineCoursDEleve(1));
    FSport = Matiere("EPS");
    FMusique = Matiere("MUS");
    FSportLundi = CoursDeA(kLundiCoursDEleve, FSport);
    FSportJeudi = CoursDeA(kJeudiCoursDEleve, FSport);
    FMusiqueJeudi = CoursDeA(kJeudiCoursDEleve + 4, FMusique);
  }
  uint32_t CoursDeA(uint32_t APlace, uint32_t AMatiere, TypeEtatCours AEtat = Pose) {
    const uint32_t cours = Cours(APlace, DomaineSemaines(1, 30), AMatiere, AEtat);
    Lien(cours, Classe, B.FClasseA);
    return cours;
  }
  uint32_t Dispense(uint32_t AMatiere, TDateTime ADebut, TDateTime AFin) {
    TypeDispense dispense;
    dispense.NumeroEleve = FEleve;
    dispense.NumeroMatiere = AMatiere;
    dispense.DateDebut = ADebut;
    dispense.DateFin = AFin;
    return FDispenses.Creer(dispense);
  }
  // The start of a slot of a day, as the place queries give it.
  TDateTime Heure(TDateTime AJour, uint32_t ASlot) {
    return FPlaces->DateHeureDePlace(
        static_cast<uint32_t>(FPlaces->PremierePlaceDeDate(AJour)) + ASlot, false);
  }

  TXiDispense& FDispenses = B.FBase->Table<TXiDispense>();
  std::unique_ptr<TRequetesDispense> FRequetes = CreerPossede<TRequetesDispense>(
      FDispenses, FCours, *R, *FPlaces, *G.FAnnee, *G.FGrille, *FSubstituts);
  uint32_t FSport = 0;
  uint32_t FMusique = 0;
  uint32_t FSportLundi = 0;
  uint32_t FSportJeudi = 0;
  uint32_t FMusiqueJeudi = 0;
};

TEST_F(RequetesDispense, DispenseDUnCoursAUneDate) {
  const TDateTime lundi5 = LundiDeSemaineCoursDEleve(5);
  const uint32_t sport = Dispense(FSport, lundi5, lundi5 + 3);
  const uint32_t aPoser = CoursDeA(kLundiCoursDEleve + 5, FSport, APoser);
  const uint32_t enEchec = CoursDeA(kLundiCoursDEleve + 7, FSport, EnEchec);
  struct TCas {
    uint32_t Cours;
    TDateTime Date;
    uint32_t Attendue;
  };
  const TCas cas[] = {
      {FSportLundi, lundi5, sport},
      // The last day is covered whole.
      {FSportJeudi, lundi5 + 3, sport},
      {FSportLundi, lundi5 - 7, 0},
      {FSportJeudi, lundi5 + 10, 0},
      // Another subject, or a course not placed, is not exempted.
      {FMusiqueJeudi, lundi5 + 3, 0},
      {aPoser, lundi5, 0},
      {enEchec, lundi5, 0},
      {9999, lundi5, 0},
  };
  for (const TCas& un : cas) {
    SCOPED_TRACE(testing::Message() << un.Cours << " " << un.Date);
    EXPECT_EQ(FRequetes->DispenseDuCours(FEleve, un.Cours, un.Date), un.Attendue);
    EXPECT_EQ(FRequetes->EstDispenseDuCours(FEleve, un.Cours, un.Date), un.Attendue != 0);
  }
  // Another pupil is not exempted by Martin's exemption.
  const uint32_t autre = B.Eleve("Durand");
  B.Membre(autre, Classe, B.FClasseA, LundiDeSemaineCoursDEleve(1));
  EXPECT_EQ(FRequetes->DispenseDuCours(autre, FSportLundi, lundi5), 0u);
}

// The roll call asks at the lesson's start: an exemption given as whole dates covers its last
// day whole, one given with a time of day starts at that time.
TEST_F(RequetesDispense, ALessonsStartOnTheLastWholeDayIsExempted) {
  const TDateTime lundi5 = LundiDeSemaineCoursDEleve(5);
  const uint32_t sport = Dispense(FSport, lundi5, lundi5 + 3);
  EXPECT_EQ(FRequetes->DispenseDuCours(FEleve, FSportJeudi, Heure(lundi5 + 3, 2)), sport);
  EXPECT_EQ(FRequetes->DispenseDuCours(FEleve, FSportLundi, Heure(lundi5 + 7, 2)), 0u);
  const uint32_t apresMidi = Dispense(FMusique, Heure(lundi5 + 3, 5), lundi5 + 3);
  EXPECT_EQ(FRequetes->DispenseDuCours(FEleve, FMusiqueJeudi, Heure(lundi5 + 3, 6)), apresMidi);
  EXPECT_EQ(FRequetes->DispenseDuCours(FEleve, FMusiqueJeudi, Heure(lundi5 + 3, 4)), 0u);
  // An end with a time of day stops there.
  const TDateTime lundi6 = LundiDeSemaineCoursDEleve(6);
  Dispense(FSport, lundi6, Heure(lundi6 + 3, 1));
  EXPECT_EQ(FRequetes->DispenseDuCours(FEleve, FSportJeudi, Heure(lundi6 + 3, 2)), 0u);
  EXPECT_NE(FRequetes->DispenseDuCours(FEleve, FSportLundi, Heure(lundi6, 2)), 0u);
}

TEST_F(RequetesDispense, DispenseDUnCoursEnSemaine) {
  // From the Tuesday to the Thursday of week 5: the Monday course is not
  // exempted that week, the Thursday one is.
  const TDateTime lundi5 = LundiDeSemaineCoursDEleve(5);
  const uint32_t sport = Dispense(FSport, lundi5 + 1, lundi5 + 3);
  EXPECT_EQ(FRequetes->DispenseDuCoursEnSemaine(FEleve, FSportJeudi, 5), sport);
  EXPECT_TRUE(FRequetes->EstDispenseDuCoursEnSemaine(FEleve, FSportJeudi, 5));
  EXPECT_EQ(FRequetes->DispenseDuCoursEnSemaine(FEleve, FSportLundi, 5), 0u);
  EXPECT_EQ(FRequetes->DispenseDuCoursEnSemaine(FEleve, FSportJeudi, 6), 0u);
  EXPECT_EQ(FRequetes->DispenseDuCoursEnSemaine(FEleve, FSportJeudi, 0), 0u);
  EXPECT_FALSE(FRequetes->EstDispenseDuCoursEnSemaine(FEleve, FSportJeudi, -1));
}

TEST_F(RequetesDispense, PlacesDispenseesSurDesSemainesEntieres) {
  // Weeks 5 and 6: two sport lessons of two morning places a week.
  const uint32_t sport =
      Dispense(FSport, LundiDeSemaineCoursDEleve(5), LundiDeSemaineCoursDEleve(6) + 4);
  const TypePlacesDispensees places = FRequetes->PlacesDispensees(
      sport, LundiDeSemaineCoursDEleve(1), LundiDeSemaineCoursDEleve(20));
  EXPECT_EQ(places.DateHeureDebut, LundiDeSemaineCoursDEleve(1));
  EXPECT_EQ(places.DateHeureFin, LundiDeSemaineCoursDEleve(20));
  EXPECT_EQ(places.NombrePlaces, 8);
  EXPECT_EQ(places.NombrePlacesMatin, 8);
  // A lesson cancelled in week 6 frees no place that week.
  Annulation(FSportLundi, cacManuelle, DomaineSemaines(6, 6));
  EXPECT_EQ(FRequetes->PlacesDispensees(sport, 0, LundiDeSemaineCoursDEleve(20)).NombrePlaces, 6);
  // A missing exemption counts nothing but keeps the bounds.
  const TypePlacesDispensees rien = FRequetes->PlacesDispensees(999, 45000, 45001);
  EXPECT_EQ(rien.NombrePlaces, 0);
  EXPECT_EQ(rien.DateHeureDebut, 45000);
}

TEST_F(RequetesDispense, LesBornesAvecHeureCoupentLesCours) {
  const TDateTime jeudi5 = LundiDeSemaineCoursDEleve(5) + 3;
  const uint32_t sport = Dispense(FSport, jeudi5, jeudi5);
  const uint32_t musique = Dispense(FMusique, jeudi5, jeudi5);
  struct TCas {
    uint32_t Dispense;
    TDateTime Debut;
    TDateTime Fin;
    int32_t Places;
    int32_t Matin;
  };
  const TCas cas[] = {
      // The whole day: both sport places; both music places, in the afternoon.
      {sport, jeudi5, jeudi5, 2, 2},
      {musique, jeudi5, jeudi5, 2, 0},
      // From slot 3 on: the second sport place only.
      {sport, Heure(jeudi5, 3), jeudi5, 1, 1},
      // Up to the start of slot 3, excluded: the first sport place only.
      {sport, jeudi5, Heure(jeudi5, 3), 1, 1},
      {musique, Heure(jeudi5, 7), Heure(jeudi5, 8), 1, 0},
      {musique, Heure(jeudi5, 8), Heure(jeudi5, 9), 0, 0},
  };
  for (const TCas& un : cas) {
    SCOPED_TRACE(testing::Message() << un.Dispense << " " << un.Debut << " " << un.Fin);
    const TypePlacesDispensees places = FRequetes->PlacesDispensees(un.Dispense, un.Debut, un.Fin);
    EXPECT_EQ(places.NombrePlaces, un.Places);
    EXPECT_EQ(places.NombrePlacesMatin, un.Matin);
  }
  const TypePlacesDispensees eleve = FRequetes->PlacesDispenseesDEleve(FEleve, jeudi5, jeudi5);
  EXPECT_EQ(eleve.NombrePlaces, 4);
  EXPECT_EQ(eleve.NombrePlacesMatin, 2);
  EXPECT_EQ(eleve.DateHeureDebut, jeudi5);
}

// An exemption ending on a date frees the day's last lesson too.
TEST_F(RequetesDispense, LeDernierJourCompteJusquALaDernierePlace) {
  const uint32_t tard = CoursDeA(kLundiCoursDEleve + 6, FMusique);  // Monday slots 8 and 9.
  ASSERT_NE(tard, 0u);
  const TDateTime lundi5 = LundiDeSemaineCoursDEleve(5);
  const uint32_t musique = Dispense(FMusique, lundi5 - 3, lundi5);
  const TypePlacesDispensees places =
      FRequetes->PlacesDispensees(musique, lundi5 - 3, LundiDeSemaineCoursDEleve(8));
  EXPECT_EQ(places.NombrePlaces, 2);
  EXPECT_EQ(places.NombrePlacesMatin, 0);
}

TEST_F(RequetesDispense, DispensesQuiComptentSurUnePeriode) {
  // Music only on Thursdays: over Monday to Wednesday only sport matters.
  const TDateTime lundi5 = LundiDeSemaineCoursDEleve(5);
  const uint32_t sport = Dispense(FSport, lundi5 - 30, lundi5 + 30);
  const uint32_t musique = Dispense(FMusique, lundi5 - 30, lundi5 + 30);
  Dispense(FSport, lundi5 + 60, lundi5 + 70);
  const uint32_t lundi = static_cast<uint32_t>(FPlaces->PremierePlaceDeDate(lundi5));
  const uint32_t mercredi = static_cast<uint32_t>(FPlaces->PremierePlaceDeDate(lundi5 + 2)) + 9;
  EXPECT_EQ(FRequetes->DispensesDEleveAvecCours(FEleve, lundi, mercredi),
            std::vector<uint32_t>{sport});
  const uint32_t jeudi = static_cast<uint32_t>(FPlaces->PremierePlaceDeDate(lundi5 + 3)) + 9;
  EXPECT_EQ(FRequetes->DispensesDEleveAvecCours(FEleve, lundi, jeudi),
            (std::vector<uint32_t>{sport, musique}));
  EXPECT_EQ(FRequetes->NombreDispensesDEleveAvecCours(FEleve, lundi, jeudi), 2);
  EXPECT_EQ(FRequetes->NombreDispensesDEleveAvecCoursEntreDates(FEleve, Heure(lundi5, 0),
                                                                Heure(lundi5 + 2, 9)),
            1);
}

}  // namespace
}  // namespace calvane
