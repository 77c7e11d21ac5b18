/*
 * Finds which punishment sessions fall on a day or in a slot, how long they last, and which
 * course, subject and teacher a course exclusion touches. The session half starts from
 * SeancesDansPeriode, goes through the effective date and place, where a postponement can replace
 * the session's own, and ends in HorairesDeSeance, whose record decides whether a slot overlaps.
 * The exclusion half turns a year place into a week and an open-day flag, then asks the pupil's
 * timetable for that week. Results are computed from the tables at each call and nothing is
 * cached. Zero serves throughout as the number for no row.
 */
#include "schooldata/viescolaire/Requetes_Punition.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "schooldata/cours/Requetes_CoursDEleve.h"
#include "schooldata/cours/Requetes_Substituts.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/grille/TableMrv_LibelleHoraire.h"
#include "schooldata/groupes/EnsemblesRessources.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/viescolaire/TableMrv_NaturePunition.h"
#include "schooldata/viescolaire/TableMrv_ProgrammationPunition.h"
#include "schooldata/viescolaire/TableMrv_Punition.h"
#include "schooldata/viescolaire/TableMrv_ReportPunition.h"

namespace calvane {

namespace {

// Minutes of a duration, rounded half up.
int32_t MinutesDeDureePunition(TypeDuree ADuree) {
  // Durations are fractions of a day, hence the 1440 minutes. Adding 0.5 before the floor absorbs
  // binary error: 55 minutes held as 0.038194 gives 54.99936, which still comes out as 55.
  return static_cast<int32_t>(std::floor(static_cast<double>(ADuree) * 1440 + 0.5));
}

bool GenreDansMasquePunition(uint8_t AGenres, TypeGenrePunition AGenre) {
  // Mask 5 has bits 0 and 2 set, so it accepts genres 0 and 2. The test on 7 keeps the shift
  // inside the eight bits of the mask; a higher genre passes with mask 0 alone.
  return AGenres == 0 || (AGenre <= 7 && (AGenres >> AGenre) & 1);
}

// 23:59:59.059, the latest end a session's slot shows.
constexpr TDateTime kFinDeJourneePunition =
    (23 * 3600.0 + 59 * 60.0 + 59.0) / 86400.0 + 59.0 / 86400000.0;

// Detentions, community work and other punishments.
constexpr uint8_t kGenresSeancesSurCreneau = (1 << GP_Retenues) | (1 << GP_TIG) | (1 << GP_Autre);

// A domain of a single week, so that the subject and teacher look-ups answer for that week rather
// than for the whole year.
TypeDomaine SemainePunition(int32_t ASemaine) {
  TypeDomaine domaine;
  domaine.AjouterSemaine(ASemaine);
  return domaine;
}

// Drops the day and keeps the fraction: 45000.75 becomes 0.75, that is 18:00. An exact midnight
// becomes 0, the start of a day and not its end.
TDateTime HeureDuJourPunition(TDateTime AHeure) {
  return AHeure - std::floor(AHeure);
}

}  // namespace

TDateTime TRequetesPunition::DateDeReportDeSeance(uint32_t ASeance) const {
  uint32_t report = 0;
  // The order matters: the first call fills report, which the second then checks. A link to a
  // postponement row that is gone answers 0, like no link.
  if (!FProgrammations.ReportDeProgrammation(ASeance, report) || !FReports.ArticleExiste(report))
    return 0;
  return FReports.Donnees(report).DateReport;
}

int32_t TRequetesPunition::DureeDeSeanceEnMinutes(uint32_t ASeance) const {
  if (!FProgrammations.ArticleExiste(ASeance)) return 0;
  return MinutesDeDureePunition(FProgrammations.Donnees(ASeance).DureeExecution);
}

TDateTime TRequetesPunition::DateEffectiveDeSeance(uint32_t ASeance, bool ASelonReport) const {
  // Once the session is flagged as postponed, its own date is no longer a fallback: if the
  // postponement row can't be found the answer is 0.
  if (ASelonReport && FProgrammations.EstReportee(ASeance)) return DateDeReportDeSeance(ASeance);
  return FProgrammations.DateDExecution(ASeance);
}

int32_t TRequetesPunition::PlaceEffectiveDeSeance(uint32_t ASeance, bool ASelonReport) const {
  uint32_t report = 0;
  // Unlike the date, the place falls back to the session's own when no postponement is linked to
  // the session.
  if (ASelonReport && FProgrammations.EstReportee(ASeance) &&
      FProgrammations.ReportDeProgrammation(ASeance, report))
    return FReports.PlaceDeReport(report);
  return FProgrammations.PlaceDExecution(ASeance);
}

std::vector<uint32_t> TRequetesPunition::SeancesDansPeriode(uint8_t AGenres, TDateTime ADateDebut,
                                                            TDateTime ADateFin) const {
  // The set merges the two passes below: a session both of them find is kept once, and the numbers
  // come out in ascending order.
  std::set<uint32_t> seances;
  const double premierJour = std::floor(ADateDebut);
  const double dernierJour = std::floor(ADateFin);
  for (uint32_t seance : FProgrammations.ListeNumeros()) {
    if (!FProgrammations.ArticleExiste(seance)) continue;
    const TypeProgrammationPunition& ligne = FProgrammations.Donnees(seance);
    // Whole days are compared, so a session at 17:00 on the last day still counts even when
    // ADateFin is that day at midnight.
    const double jour = std::floor(ligne.DateExecution);
    if (jour < premierJour || jour > dernierJour) continue;
    // A postponed session is left out here whatever its own day, because the second loop places it
    // on its new day. Counting it here too would show it on a day it is not held.
    if (!FPunitions.ArticleExiste(ligne.NumeroPunition) || ligne.NumeroReportPunition != 0)
      continue;
    if (!GenreDansMasquePunition(AGenres, FPunitions.GenrePunition(ligne.NumeroPunition))) continue;
    seances.insert(seance);
  }
  // Postponed sessions count on the day they are postponed to, whatever
  // their genre.
  for (uint32_t report : FReports.ListeNumeros()) {
    if (!FReports.ArticleExiste(report)) continue;
    const TDateTime date = FReports.Donnees(report).DateReport;
    if (date < ADateDebut || date > ADateFin) continue;
    // A postponement that leads to no session gives 0 and adds nothing.
    if (const uint32_t seance = FProgrammations.ProgrammationDeReport(report))
      seances.insert(seance);
  }
  return {seances.begin(), seances.end()};
}

std::vector<uint32_t> TRequetesPunition::SeancesDEleveDansPeriode(uint32_t AEleve, uint8_t AGenres,
                                                                  TDateTime ADateDebut,
                                                                  TDateTime ADateFin) const {
  std::vector<uint32_t> seances = SeancesDansPeriode(AGenres, ADateDebut, ADateFin);
  // The filter keeps the ascending order. The genre mask has already been applied, but not to
  // postponed sessions, so the pupil's list can hold one of a genre outside AGenres.
  std::erase_if(seances, [this, AEleve](uint32_t ASeance) {
    return FPunitions.NumeroEleve(FProgrammations.PunitionDeProgrammation(ASeance)) != AEleve;
  });
  return seances;
}

// The body stands in this source file, so the template can be instantiated only here, by the two
// methods below. AGarder receives the punishment's row and is not called for a number whose row is
// missing.
template <class F>
std::vector<uint32_t> TRequetesPunition::SeancesDePunitions(F AGarder) const {
  std::vector<uint32_t> seances;
  for (uint32_t punition : FPunitions.ListeNumeros()) {
    if (!FPunitions.ArticleExiste(punition) || !AGarder(FPunitions.Donnees(punition))) continue;
    for (uint32_t seance : FProgrammations.NumerosDePunition(punition)) seances.push_back(seance);
  }
  return seances;
}

std::vector<uint32_t> TRequetesPunition::SeancesDeNaturesProgrammables(bool AProgrammable) const {
  // The nature decides, not the punishment's genre: each kept row has its nature looked up in
  // FNatures, and the answer must equal the flag asked for.
  return SeancesDePunitions([this, AProgrammable](const TypePunition& APunition) {
    return FNatures.EstProgrammable(APunition.NumeroNaturePunition) == AProgrammable;
  });
}

std::vector<uint32_t> TRequetesPunition::SeancesDeNature(uint32_t ANature) const {
  return SeancesDePunitions([ANature](const TypePunition& APunition) {
    return APunition.NumeroNaturePunition == ANature;
  });
}

bool TRequetesPunition::APourSeanceProgrammeeOuRealisee(uint32_t APunition) const {
  // A punishment that is not schedulable answers false before its sessions are read, and
  // ResteAProgrammer therefore answers true for it.
  if (!FPunitions.EstProgrammable(APunition)) return false;
  for (uint32_t seance : FProgrammations.NumerosDePunition(APunition))
    if (FProgrammations.EstDatee(seance) || FProgrammations.EstRealisee(seance)) return true;
  return false;
}

// A punishment is pushed for each matching session and repeats are kept: three sessions in the
// period give its number three times, so the size of the result is a count of sessions.
std::vector<uint32_t> TRequetesPunition::PunitionsAvecSeanceDansPeriode(uint32_t APersonnel,
                                                                        bool AAvecNonSurveillees,
                                                                        TDateTime ADateDebut,
                                                                        TDateTime ADateFin) const {
  const double premierJour = std::floor(ADateDebut);
  const double dernierJour = std::floor(ADateFin);
  auto dansPeriode = [premierJour, dernierJour](TDateTime ADate) {
    return std::floor(ADate) >= premierJour && std::floor(ADate) <= dernierJour;
  };
  std::vector<uint32_t> punitions;
  for (uint32_t punition : FPunitions.ListeNumeros()) {
    if (!FPunitions.ArticleExiste(punition)) continue;
    for (uint32_t seance : FProgrammations.NumerosDePunition(punition)) {
      if (!FProgrammations.ArticleExiste(seance)) continue;
      const TypeProgrammationPunition& ligne = FProgrammations.Donnees(seance);
      // A session supervised by a teacher does not count as unsupervised, so both supervisor
      // fields must be 0 for AAvecNonSurveillees to let it in. With APersonnel 0 the first
      // comparison alone accepts any session that has no staff member.
      const bool surveillee = ligne.NumeroPersonnelSurveillant == APersonnel ||
                              (AAvecNonSurveillees && ligne.NumeroPersonnelSurveillant == 0 &&
                               ligne.NumeroProfesseurSurveillant == 0);
      if (!surveillee) continue;
      // A postponed session is judged on its new day. If the postponement row is missing the date
      // is 0, which lies before any period that starts later than day 0.
      const TDateTime date =
          ligne.NumeroReportPunition != 0 ? DateDeReportDeSeance(seance) : ligne.DateExecution;
      if (dansPeriode(date)) punitions.push_back(punition);
    }
  }
  return punitions;
}

void TRequetesPunition::HorairesDeSeance(uint32_t ASeance, bool AForce,
                                         TypeInfosProgrammationRetenue& AInfos) const {
  // The record is cleared first, so each early return leaves no trace of what the caller had in
  // it.
  AInfos = TypeInfosProgrammationRetenue();
  if (!FPunitions.EstProgrammable(FProgrammations.PunitionDeProgrammation(ASeance))) return;
  // AForce lets an undated session through, for which the date and place are still read below.
  if (!FProgrammations.EstDatee(ASeance) && !AForce) return;
  AInfos.Date = std::floor(DateEffectiveDeSeance(ASeance, true));
  const int32_t place = PlaceEffectiveDeSeance(ASeance, true);
  AInfos.PlaceDebut = static_cast<uint32_t>(place);
  AInfos.Duree = FProgrammations.DureeDExecution(ASeance);
  // A session without a place keeps its date and duration but gets no hours. PlaceDebut then holds
  // the unsigned cast of the negative place, so it must not be used as an index.
  if (place < 0) return;
  // The start is the first place's hour plus the places before it: with a day starting at 8:00 and
  // places of 30 minutes, place 3 starts at 9:30.
  AInfos.HoraireDebut = FLibellesHoraires.GetHeure(TypePositionPlage::H_Debut, 0) +
                        FGrille.GetDureePlace() * static_cast<double>(place);
  // The cap keeps the end inside the day. Without it a session from 23:00 lasting two hours would
  // end at 1:00 once the day part is dropped, and the overlap test in SeancesDEleveSurCreneau
  // would miss it.
  AInfos.HoraireFin = std::min(AInfos.HoraireDebut + AInfos.Duree, kFinDeJourneePunition);
  const uint32_t placesParJour = FGrille.GetPlacesParJour();
  AInfos.PlaceFin = AInfos.PlaceDebut;
  // Places of a day run from 0 to placesParJour - 1, so a start equal to placesParJour is the
  // first place past the grid.
  AInfos.HorsGrille = AInfos.PlaceDebut == placesParJour;
  const uint32_t minutesParPlace = FGrille.GetDureePlaceEnMinutes();
  if (AInfos.Duree > 0 && minutesParPlace != 0) {
    // The length is rounded up to whole places and PlaceFin is inclusive: 60 minutes on 30-minute
    // places make 2, so a start at place 4 ends at place 5. The zero test above avoids dividing by
    // an empty place length.
    const auto places =
        static_cast<uint32_t>(std::ceil(AInfos.Duree.EnUnites(1440) / minutesParPlace));
    if (places != 0) {
      AInfos.PlaceFin = AInfos.PlaceDebut + places - 1;
      AInfos.HorsGrille = AInfos.HorsGrille || AInfos.PlaceFin >= placesParJour;
    }
  }
}

std::vector<uint32_t> TRequetesPunition::SeancesDEleveSurCreneau(uint32_t AEleve, TDateTime ADate,
                                                                 TDateTime ADebut,
                                                                 TDateTime AFin) const {
  // The bounds may carry a date, since only their time of day is compared.
  const TDateTime debut = HeureDuJourPunition(ADebut);
  const TDateTime fin = HeureDuJourPunition(AFin);
  std::vector<uint32_t> seances;
  for (uint32_t seance : SeancesDEleveDansPeriode(AEleve, kGenresSeancesSurCreneau, ADate, ADate)) {
    if (!FPunitions.EstProgrammable(FProgrammations.PunitionDeProgrammation(seance))) continue;
    TypeInfosProgrammationRetenue infos;
    HorairesDeSeance(seance, false, infos);
    // Strict comparisons let neighbours touch: a session from 10:00 to 11:00 does not overlap a
    // slot from 11:00 to 12:00, but it does overlap one from 10:45. Undated sessions were given an
    // empty record because AForce is false.
    if (infos.EstProgrammee() && HeureDuJourPunition(infos.HoraireFin) > debut &&
        HeureDuJourPunition(infos.HoraireDebut) < fin)
      seances.push_back(seance);
  }
  return seances;
}

int32_t TRequetesPunition::DureeDePunitionEnMinutes(uint32_t APunition) const {
  if (!FPunitions.ArticleExiste(APunition)) return 0;
  const uint32_t duree = FPunitions.Donnees(APunition).DureePunition;
  // The stored duration is already in minutes except for a course exclusion, where it counts
  // places: 2 places of 30 minutes give 60.
  if (FPunitions.GenrePunition(APunition) != GP_ExclusionCours) return static_cast<int32_t>(duree);
  return static_cast<int32_t>(duree) * MinutesDeDureePunition(FGrille.GetDureePlace());
}

uint32_t TRequetesPunition::CoursDExclusion(uint32_t APunition) const {
  // Only the predefined nature excludes from a course, as the exclusion look-ups by place read it.
  if (!FPunitions.EstExclusionDeCours(APunition)) return 0;
  const TypePunition& punition = FPunitions.Donnees(APunition);
  return FCoursDEleve.CoursDEleveALaPlace(punition.NumeroEleve, punition.PlaceDemandee);
}

uint32_t TRequetesPunition::MatiereDExclusion(uint32_t APunition, uint32_t& ACours) const {
  // ACours is set before the open-day test, so on a closed day the caller can receive a course
  // together with subject 0.
  ACours = CoursDExclusion(APunition);
  if (ACours == 0) return 0;
  const TypePunition& punition = FPunitions.Donnees(APunition);
  int32_t semaine = 0;
  bool ouvert = false;
  FPlaces.PlaceSemaineEtSemaine(punition.PlaceDemandee, semaine, ouvert);
  if (!ouvert) return 0;
  return FCoursDEleve.MatiereDuCoursPourEleve(ACours, punition.NumeroEleve, 0,
                                              SemainePunition(semaine));
}

void TRequetesPunition::CoursEtProfesseurDEleveALaPlace(uint32_t AEleve, uint32_t APlace,
                                                        uint32_t& AMatiere, uint32_t& AProfesseur,
                                                        uint32_t& ACours) const {
  // The outputs are zeroed before any test, so that an early return does not leave the caller's
  // old values.
  AMatiere = 0;
  AProfesseur = 0;
  ACours = 0;
  int32_t semaine = 0;
  bool ouvert = false;
  FPlaces.PlaceSemaineEtSemaine(APlace, semaine, ouvert);
  if (!ouvert) return;
  ACours = FCoursDEleve.CoursDEleveALaPlace(AEleve, APlace);
  // ACours keeps its number when the course row is missing, with subject and teacher at 0.
  // PlacesRestantesDuCoursDEleve repeats this test for that reason.
  if (ACours == 0 || !FCours.ArticleExiste(ACours)) return;
  const TypeDomaine domaine = SemainePunition(semaine);
  AMatiere = FCoursDEleve.MatiereDuCoursPourEleve(ACours, AEleve, 0, domaine);
  TypeEnsemblesRessources ensembles;
  FCoursDEleve.RessourcesDuCoursPourEleve(ACours, AEleve, Professeur, false, 0, domaine, false,
                                          ensembles);
  // The first teacher who passes EstProfesseurReel wins, in the order of the set. AProfesseur
  // stays 0 if none does.
  for (uint32_t professeur : ensembles[Professeur].Items())
    if (FProfesseurs.EstProfesseurReel(professeur)) {
      AProfesseur = professeur;
      break;
    }
}

uint32_t TRequetesPunition::PlacesRestantesDuCoursDEleve(uint32_t AEleve, uint32_t APlace,
                                                         uint32_t& AMatiere, uint32_t& AProfesseur,
                                                         uint32_t& ACours) const {
  AMatiere = 0;
  AProfesseur = 0;
  ACours = 0;
  // With no course at all in the table there is nothing to look up, and the minimum of 1 is
  // returned.
  if (FCours.NombreArticles() == 0) return 1;
  CoursEtProfesseurDEleveALaPlace(AEleve, APlace, AMatiere, AProfesseur, ACours);
  // A closed day has left ACours at 0, so it stops here too and ouvert needs no second test below.
  if (ACours == 0 || !FCours.ArticleExiste(ACours)) return 1;
  int32_t semaine = 0;
  bool ouvert = false;
  const uint32_t placeSemaine = FPlaces.PlaceSemaineEtSemaine(APlace, semaine, ouvert);
  const TypePlaceEtDuree cours = FCours.PlaceEtDuree(ACours);
  // fin is one past the course's last place: a course at week place 12 lasting 4 gives 16, and
  // from place 14 there remain 2. A place beyond fin is handled first because the unsigned
  // subtraction would wrap, and equality gives 1 rather than 0.
  const uint32_t fin = cours.Place + cours.Duree;
  if (fin < placeSemaine) return 1;
  return fin == placeSemaine ? 1 : fin - placeSemaine;
}

uint32_t TRequetesPunition::ExclusionDeCoursPendantCours(uint32_t AEleve, uint32_t ACours,
                                                         int32_t ASemaine) const {
  if (AEleve == 0 || ACours == 0 || ASemaine == 0 || !FCours.ArticleExiste(ACours)) return 0;
  const TypePlaceEtDuree cours = FCours.PlaceEtDuree(ACours);
  const uint32_t premiere = FPlaces.PlaceAnnee(cours.Place, ASemaine);
  // The last place is inclusive: place 12 with a duration of 4 covers 12 to 15. A zero duration is
  // treated as one place, since 0 - 1 would wrap around.
  const uint32_t derniere =
      FPlaces.PlaceAnnee(cours.Place + (cours.Duree == 0 ? 0 : cours.Duree - 1), ASemaine);
  const std::vector<uint32_t> exclusions =
      FPunitions.ExclusionsDeCoursDEleveSurPlaces(AEleve, premiere, derniere);
  return exclusions.empty() ? 0 : exclusions.front();
}

uint32_t TRequetesPunition::ExclusionDeCoursALaPlace(uint32_t AEleve, uint32_t APlace,
                                                     bool& ACouvre) const {
  ACouvre = false;
  int32_t semaine = 0;
  bool ouvert = false;
  FPlaces.PlaceSemaineEtSemaine(APlace, semaine, ouvert);
  if (AEleve == 0 || !ouvert) return 0;
  auto couvre = [this, APlace](uint32_t AExclusion) {
    const TypePunition& exclusion = FPunitions.Donnees(AExclusion);
    // The duration is tested first, because an exclusion of no places covers nothing. One asked
    // for at place 100 for 2 places covers 100 and 101.
    return exclusion.DureePunition != 0 && exclusion.PlaceDemandee <= APlace &&
           APlace <= exclusion.PlaceDemandee + exclusion.DureePunition - 1;
  };
  // When the pupil has a course at the place, that course settles the answer, even with 0. The two
  // look-ups below serve places without a course.
  if (const uint32_t cours = FCoursDEleve.CoursDEleveALaPlace(AEleve, APlace)) {
    const uint32_t exclusion = ExclusionDeCoursPendantCours(AEleve, cours, semaine);
    // An exclusion of the course that stops before this place is still the
    // course's exclusion.
    if (exclusion != 0) ACouvre = couvre(exclusion);
    return exclusion;
  }
  if (const uint32_t exclusion =
          FPunitions.ExclusionDeCoursDEleveDemandeeALaPlace(AEleve, APlace)) {
    // An exclusion asked for at this very place counts as covering it, without looking at its
    // duration.
    ACouvre = true;
    return exclusion;
  }
  // This catches an exclusion asked for earlier the same day whose places run on to this one. The
  // search does not go back to previous days.
  for (uint32_t exclusion :
       FPunitions.ExclusionsDeCoursDEleveALaDate(AEleve, FPlaces.DateDePlace(APlace)))
    if (couvre(exclusion)) {
      ACouvre = true;
      return exclusion;
    }
  return 0;
}

bool TRequetesPunition::UnDesElevesExcluALaPlace(const std::vector<uint32_t>& AEleves,
                                                 uint32_t APlace, bool ADoitCouvrir) const {
  for (uint32_t eleve : AEleves) {
    bool couvre = false;
    // With ADoitCouvrir false, an exclusion during the pupil's course is enough even if it ends
    // before the place. An empty list of pupils answers false.
    if (ExclusionDeCoursALaPlace(eleve, APlace, couvre) != 0 && (!ADoitCouvrir || couvre))
      return true;
  }
  return false;
}

void TRequetesPunition::DureesDExclusionParMatiere(uint32_t AEleve,
                                                   std::map<uint32_t, uint32_t>& AParMatiere,
                                                   TDateTime ADateDebut, TDateTime ADateFin) const {
  AParMatiere.clear();
  const auto premiere = static_cast<uint32_t>(FPlaces.PremierePlaceDeDate(ADateDebut));
  // The last day counts in full: if its first place is 100 and a day has 20 places, the span ends
  // at 119.
  const auto derniere = static_cast<uint32_t>(FPlaces.PremierePlaceDeDate(ADateFin)) +
                        FGrille.GetPlacesParJourMoins1();
  // Every cause: a course not held that week took no teaching away.
  TypeCausesAnnulationCours toutesCauses;
  for (uint8_t cause = 0; cause <= cacCalvaneSuperposition; ++cause)
    toutesCauses.Inclure(static_cast<TypeCauseAnnulationCours>(cause));
  for (uint32_t exclusion :
       FPunitions.ExclusionsDeCoursDEleveSurPlaces(AEleve, premiere, derniere)) {
    const TypePunition& punition = FPunitions.Donnees(exclusion);
    if (punition.DureePunition == 0) continue;
    uint32_t cours = 0;
    uint32_t matiere = MatiereDExclusion(exclusion, cours);
    if (cours == 0 || !FCours.ArticleExiste(cours)) continue;
    int32_t semaine = 0;
    bool ouvert = false;
    FPlaces.PlaceSemaineEtSemaine(punition.PlaceDemandee, semaine, ouvert);
    // The cancellation is checked for the week of the exclusion alone, so a course cancelled in
    // another week still counts in this one.
    if (FSubstituts.EstAnnuleDansDomaine(cours, SemainePunition(semaine), toutesCauses)) continue;
    // A supervised study period goes under the empty subject, replacing what the pupil's look-up
    // gave. This must come before the test on 0, or an exclusion from one without a subject would
    // be dropped.
    if (FCours.Donnees(cours).StatutCours == EnseignementPermanence)
      matiere = FMatieres.MatiereVide();
    // The exclusion's whole duration is added, in places, with no cut at the end of the period.
    // Two exclusions of 1 and 2 places in one subject give 3.
    if (matiere != 0) AParMatiere[matiere] += punition.DureePunition;
  }
}

}  // namespace calvane
