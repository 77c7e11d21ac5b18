#pragma once

// Punishments and their sessions: when sessions fall and how long they last,
// and the courses a pupil is excluded from.

#include <cstdint>
#include <map>
#include <vector>

#include "foundation/base/BaseXi.h"
#include "foundation/temps/CustomTime.h"
#include "schooldata/viescolaire/Type_InfosProgrammationRetenue.h"

namespace calvane {

class TRequetesCoursDEleve;
class TRequetesPlaces;
class TRequetesSubstituts;
class TXiCours;
class TXiLibelleHoraire;
class TXiMatiere;
class TXiNaturePunition;
class TXiProfesseur;
class TXiProgrammationPunition;
class TXiPunition;
class TXiReportPunition;
struct IParametresGrille;

class TRequetesPunition : public TRequetesXi {
  CALVANE_CLASSE(TRequetesPunition, TRequetesXi)

 public:
  // Keeps every reference for its whole life and owns none.
  TRequetesPunition(TXiPunition& APunitions, TRequetesSubstituts& ASubstituts,
                    TRequetesPlaces& APlaces, TRequetesCoursDEleve& ACoursDEleve,
                    const IParametresGrille& AGrille, TXiLibelleHoraire& ALibellesHoraires,
                    TXiProfesseur& AProfesseurs, TXiMatiere& AMatieres, TXiNaturePunition& ANatures,
                    TXiCours& ACours, TXiReportPunition& AReports,
                    TXiProgrammationPunition& AProgrammations)
      : FPunitions(APunitions),
        FSubstituts(ASubstituts),
        FPlaces(APlaces),
        FCoursDEleve(ACoursDEleve),
        FGrille(AGrille),
        FLibellesHoraires(ALibellesHoraires),
        FProfesseurs(AProfesseurs),
        FMatieres(AMatieres),
        FNatures(ANatures),
        FCours(ACours),
        FReports(AReports),
        FProgrammations(AProgrammations) {}

  // Sessions. A session that is missing answers 0 (its place -1).
  TDateTime DateDeReportDeSeance(uint32_t ASeance) const;
  int32_t DureeDeSeanceEnMinutes(uint32_t ASeance) const;
  // The postponement's date or place when ASelonReport and the session is
  // postponed, the session's own otherwise.
  TDateTime DateEffectiveDeSeance(uint32_t ASeance, bool ASelonReport) const;
  int32_t PlaceEffectiveDeSeance(uint32_t ASeance, bool ASelonReport) const;
  // The sessions held between the two days: those not postponed, of a genre
  // of the mask (bit n for genre n, 0 for all), and those postponed into the
  // period whatever their genre. Sorted, without repeats.
  std::vector<uint32_t> SeancesDansPeriode(uint8_t AGenres, TDateTime ADateDebut,
                                           TDateTime ADateFin) const;
  std::vector<uint32_t> SeancesDEleveDansPeriode(uint32_t AEleve, uint8_t AGenres,
                                                 TDateTime ADateDebut, TDateTime ADateFin) const;
  // The sessions of every punishment whose nature is, or is not, schedulable.
  std::vector<uint32_t> SeancesDeNaturesProgrammables(bool AProgrammable) const;
  std::vector<uint32_t> SeancesDeNature(uint32_t ANature) const;
  // A schedulable punishment with a session dated or done.
  bool APourSeanceProgrammeeOuRealisee(uint32_t APunition) const;
  bool ResteAProgrammer(uint32_t APunition) const {
    return !APourSeanceProgrammeeOuRealisee(APunition);
  }
  // A punishment once per session of it held in the period and supervised by
  // the staff member (or, with AAvecNonSurveillees, by nobody).
  std::vector<uint32_t> PunitionsAvecSeanceDansPeriode(uint32_t APersonnel,
                                                       bool AAvecNonSurveillees,
                                                       TDateTime ADateDebut,
                                                       TDateTime ADateFin) const;
  // The slot of a session of a schedulable punishment, dated or with
  // AForce; an empty record otherwise.
  void HorairesDeSeance(uint32_t ASeance, bool AForce, TypeInfosProgrammationRetenue& AInfos) const;
  // The pupil's detentions, community work and other sessions of the day
  // whose slot overlaps ADebut..AFin (times of day, bounds excluded). Sorted.
  std::vector<uint32_t> SeancesDEleveSurCreneau(uint32_t AEleve, TDateTime ADate, TDateTime ADebut,
                                                TDateTime AFin) const;

  // A course exclusion lasts places, any other punishment minutes; 0 when
  // the punishment is missing.
  int32_t DureeDePunitionEnMinutes(uint32_t APunition) const;
  // The course the excluded pupil attends at the place asked for; 0 when
  // the punishment is not an existing course exclusion.
  uint32_t CoursDExclusion(uint32_t APunition) const;
  // That course's subject for the pupil in the week of the place; 0 on a
  // closed day.
  uint32_t MatiereDExclusion(uint32_t APunition, uint32_t& ACours) const;
  // The pupil's course at a year place, its subject for him that week and
  // its first real teacher for him; all 0 when none or on a closed day.
  void CoursEtProfesseurDEleveALaPlace(uint32_t AEleve, uint32_t APlace, uint32_t& AMatiere,
                                       uint32_t& AProfesseur, uint32_t& ACours) const;
  // The places from APlace to the end of the pupil's course there, at least 1.
  uint32_t PlacesRestantesDuCoursDEleve(uint32_t AEleve, uint32_t APlace, uint32_t& AMatiere,
                                        uint32_t& AProfesseur, uint32_t& ACours) const;
  // The first course exclusion of the pupil asked for within the course's
  // places of that week.
  uint32_t ExclusionDeCoursPendantCours(uint32_t AEleve, uint32_t ACours, int32_t ASemaine) const;
  // The pupil's course exclusion at a year place: the one during his course
  // there (ACouvre tells whether its places reach this one), else one asked
  // for at the place, else one of the day whose places cover it.
  uint32_t ExclusionDeCoursALaPlace(uint32_t AEleve, uint32_t APlace, bool& ACouvre) const;
  bool UnDesElevesExcluALaPlace(const std::vector<uint32_t>& AEleves, uint32_t APlace,
                                bool ADoitCouvrir) const;
  // Subject -> places the pupil was excluded from between the two days, for
  // the courses that were held.
  void DureesDExclusionParMatiere(uint32_t AEleve, std::map<uint32_t, uint32_t>& AParMatiere,
                                  TDateTime ADateDebut, TDateTime ADateFin) const;

 private:
  // The sessions of the punishments the test keeps, in punishment order.
  template <class F>
  std::vector<uint32_t> SeancesDePunitions(F AGarder) const;

 private:
  TXiPunition& FPunitions;
  TRequetesSubstituts& FSubstituts;
  TRequetesPlaces& FPlaces;
  TRequetesCoursDEleve& FCoursDEleve;
  const IParametresGrille& FGrille;
  TXiLibelleHoraire& FLibellesHoraires;
  TXiProfesseur& FProfesseurs;
  TXiMatiere& FMatieres;
  TXiNaturePunition& FNatures;
  TXiCours& FCours;
  TXiReportPunition& FReports;
  TXiProgrammationPunition& FProgrammations;
};

}  // namespace calvane
