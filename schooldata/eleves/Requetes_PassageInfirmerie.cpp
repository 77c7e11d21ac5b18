/*
 * Matches infirmary visits, stored as clock times, against lessons, which sit on places of the
 * timetable grid. One direction starts from a grid place: its start and end times are computed and
 * compared with the pupil's visits of that day. The other starts from a visit: its departure and
 * return are turned into places, the lessons between them are collected and sorted, and the
 * overlap of each with the visit is then measured in minutes. The total over a period repeats that
 * second path for each visit found and adds up the results.
 */
#include "schooldata/eleves/Requetes_PassageInfirmerie.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "foundation/temps/CustomTime.h"
#include "foundation/temps/MappingCardinalDomaine.h"

namespace calvane {

namespace {

// TDateTime counts in days, so 1/86400 is one second. PassageALaPlace uses it to make a visit that
// only touches a boundary fall outside the place.
constexpr TDateTime kUneSecondePassage = 1.0 / 86400.0;

// A lesson cancelled or replaced is not missed, whatever the cause.
constexpr TypeCausesAnnulationCours kToutesCausesPassage{
    cacAbsence,         cacManuelle,
    cacPourFairePlace,  cacTemporaire,
    cacSubstitut,       cacSessionConseil,
    cacConseilDeClasse, cacJourFerie,
    cacHistorique,      cacCalvaneSuperposition};

}  // namespace

TRequetesPassageInfirmerie::TRequetesPassageInfirmerie(TXiPassageInfirmerie& APassages,
                                                       TXiCours& ACours, TXiMatiere& AMatieres,
                                                       TRequetesPlaces& APlaces,
                                                       TRequetesCoursDEleve& ACoursDEleve,
                                                       TRequetesCours& ARequetesCours,
                                                       const TParametresAnnee& AAnnee)
    : FPassages(APassages),
      FCours(ACours),
      FMatieres(AMatieres),
      FPlaces(APlaces),
      FCoursDEleve(ACoursDEleve),
      FRequetesCours(ARequetesCours),
      FAnnee(AAnnee) {}

// Looks for an exact departure first and only then for an overlap, so a visit leaving at the very
// start of the place wins over an earlier one still under way. The week is requested only because
// the call that tells whether the place is open also yields it.
uint32_t TRequetesPassageInfirmerie::PassageALaPlace(uint32_t AEleve, uint32_t APlace) {
  if (AEleve == 0) return 0;
  int32_t semaine = 0;
  bool ouvert = false;
  FPlaces.PlaceSemaineEtSemaine(APlace, semaine, ouvert);
  if (!ouvert) return 0;
  const TDateTime debut = FPlaces.DateHeureDePlace(APlace, false);
  // The end of the place: the start of the next one, or the end of the day's last.
  const TDateTime fin = FPlaces.DateHeureDePlace(APlace, true);
  if (const uint32_t exact = FPassages.PassageDEleveALHeure(AEleve, debut)) return exact;
  for (uint32_t numero : FPassages.PassagesDEleveDuJour(AEleve, debut)) {
    const TypePassageInfirmerie& passage = FPassages.Donnees(numero);
    // Example for a place from 10:00 to 11:00: a visit from 9:30 to 10:00 gives 9:59:59, before
    // the start, and is rejected; one leaving at 11:00 is later than 10:59:59 and is rejected too.
    // The max keeps the departure as a lower bound: when the return is not after the departure,
    // the visit counts as the single instant it left, so leaving at 10:20 still matches.
    if (passage.HeureDepart <= fin - kUneSecondePassage &&
        std::max(passage.HeureDepart, passage.HeureRetour - kUneSecondePassage) >= debut)
      return numero;
  }
  return 0;
}

// Stops at the first pupil with a visit; an empty list gives false, and a pupil number 0 never
// matches.
bool TRequetesPassageInfirmerie::UnElevePasseALaPlace(const std::vector<uint32_t>& AEleves,
                                                      uint32_t APlace) {
  return std::any_of(AEleves.begin(), AEleves.end(),
                     [&](uint32_t AEleve) { return PassageALaPlace(AEleve, APlace) != 0; });
}

uint32_t TRequetesPassageInfirmerie::CoursAuDepart(uint32_t APassage) {
  // The row is read only after this check; a missing visit gives 0, the same answer as no course.
  if (!FPassages.ArticleExiste(APassage)) return 0;
  const TypePassageInfirmerie& passage = FPassages.Donnees(APassage);
  return FCoursDEleve.CoursDEleveALaPlace(passage.NumeroEleve,
                                          FPlaces.PlaceDeDateHeure(passage.HeureDepart));
}

uint32_t TRequetesPassageInfirmerie::CoursALaPlace(uint32_t AEleve, uint32_t APlace,
                                                   int32_t& ASemaine, int32_t& ANombrePlaces) {
  // Set before any early return, so the caller reads 1 on a closed day or when the pupil has no
  // course.
  ANombrePlaces = 1;
  bool ouvert = false;
  const uint32_t placeSemaine = FPlaces.PlaceSemaineEtSemaine(APlace, ASemaine, ouvert);
  if (!ouvert) return 0;
  const uint32_t cours = FCoursDEleve.CoursDEleveALaPlace(AEleve, APlace);
  if (cours == 0) return 0;
  const TypePlaceEtDuree placeEtDuree = FCours.PlaceEtDuree(cours);
  // The numbers are unsigned: the first test must come before the subtraction, which would
  // otherwise wrap to a huge value. Example: a course at place 10 lasting 4, asked at place 12,
  // gives 12 - 10 = 2 < 4, then 10 + 4 - 12 = 2 places left. Outside the course's own span the
  // count stays 1.
  if (placeSemaine >= placeEtDuree.Place && placeSemaine - placeEtDuree.Place < placeEtDuree.Duree)
    ANombrePlaces = static_cast<int32_t>(placeEtDuree.Place + placeEtDuree.Duree - placeSemaine);
  return cours;
}

// Selects by grid place, not by clock time; how many minutes a lesson really shares with the visit
// is worked out in MinutesManqueesParMatiereDePassage.
std::vector<uint32_t> TRequetesPassageInfirmerie::CoursPendantPassage(uint32_t APassage) {
  std::vector<uint32_t> resultat;
  if (!FPassages.ArticleExiste(APassage)) return resultat;
  const TypePassageInfirmerie& passage = FPassages.Donnees(APassage);
  if (passage.HeureRetour <= passage.HeureDepart) return resultat;
  MappingCardinalDomaine mapping;
  FCoursDEleve.CoursDEleveALaPlaceAvecDomaines(
      passage.NumeroEleve, FPlaces.PlaceDeDateHeure(passage.HeureDepart), mapping, 0,
      kToutesCausesPassage, FPlaces.PlaceDeDateHeure(passage.HeureRetour));
  for (uint32_t numero : mapping.Keys()) resultat.push_back(numero);
  // The course number as last key makes the order total, so two lessons with the same place and
  // subject still come out in the same order each time, which std::sort alone would not ensure.
  std::sort(resultat.begin(), resultat.end(), [&](uint32_t AUn, uint32_t AAutre) {
    const TypeCours& un = FCours.Donnees(AUn);
    const TypeCours& autre = FCours.Donnees(AAutre);
    return std::tuple(FCours.PlaceReelle(un), un.NumeroMatiere, AUn) <
           std::tuple(FCours.PlaceReelle(autre), autre.NumeroMatiere, AAutre);
  });
  return resultat;
}

// Replaces the content of AMinutes, which is left empty when the visit is missing or overlaps no
// lesson. The week of the departure serves for dating all the lessons and for finding their
// subject.
void TRequetesPassageInfirmerie::MinutesManqueesParMatiereDePassage(
    uint32_t APassage, TypeMinutesParMatiere& AMinutes) {
  AMinutes.clear();
  const std::vector<uint32_t> cours = CoursPendantPassage(APassage);
  if (cours.empty()) return;
  const TypePassageInfirmerie& passage = FPassages.Donnees(APassage);
  bool valide = false;
  const int32_t semaine = FAnnee.NumeroSemaineDeDate(passage.HeureDepart, valide);
  TypeDomaine domaine;
  domaine.AjouterSemaine(semaine);
  for (uint32_t numero : cours) {
    const TDateTime debut = FRequetesCours.DateHeureDeCoursEnSemaine(numero, semaine, true, false);
    const TDateTime fin = FRequetesCours.DateHeureDeCoursEnSemaine(numero, semaine, true, true);
    // Overlap of two intervals: earlier end minus later start. A visit from 10:20 to 11:10 against
    // a lesson from 10:00 to 11:00 gives 11:00 - 10:20, or 40 minutes; a result of zero or less
    // means they do not meet.
    const TDateTime chevauchement =
        std::min(passage.HeureRetour, fin) - std::max(passage.HeureDepart, debut);
    if (chevauchement <= 0) continue;
    const int32_t minutes = TCustomTime::DateTimeEnMinutes(chevauchement);
    // An overlap too short to convert to a minute must not create an entry with 0 minutes in the
    // map.
    if (minutes <= 0) continue;
    const uint32_t matiere =
        FCours.StatutCours(numero) == EnseignementPermanence
            ? FMatieres.MatiereVide()
            : FCoursDEleve.MatiereDuCoursPourEleve(numero, passage.NumeroEleve, 0, domaine);
    // Lessons whose subject comes out as 0 are left out of the totals. For the others, operator[]
    // starts a new subject at 0, so several lessons of one subject add up.
    if (matiere != 0) AMinutes[matiere] += minutes;
  }
}

// Each visit found counts for its whole length: the dates choose the visits but do not clip their
// minutes. The parPassage map can be reused from one visit to the next because the callee clears
// it first.
void TRequetesPassageInfirmerie::MinutesManqueesParMatiere(uint32_t AEleve, bool AAvecConfidentiels,
                                                           TDateTime ADebut, TDateTime AFin,
                                                           TypeMinutesParMatiere& AMinutes) {
  AMinutes.clear();
  TypeMinutesParMatiere parPassage;
  for (uint32_t numero :
       FPassages.PassagesDEleveSurDates(AEleve, AAvecConfidentiels, ADebut, AFin)) {
    MinutesManqueesParMatiereDePassage(numero, parPassage);
    for (const auto& [matiere, minutes] : parPassage) AMinutes[matiere] += minutes;
  }
}

}  // namespace calvane
