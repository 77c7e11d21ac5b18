#pragma once

// Punishments and their sessions: when sessions fall and how long they last,
// and the courses a pupil is excluded from.

#include <cstdint>
#include <vector>

#include "foundation/base/BaseXi.h"
#include "foundation/temps/CustomTime.h"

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
  // A course exclusion lasts places, any other punishment minutes; 0 when
  // the punishment is missing.
  int32_t DureeDePunitionEnMinutes(uint32_t APunition) const;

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
