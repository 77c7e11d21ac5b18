#pragma once

// Observations about pupils against the timetable: who entered one and the
// subject it belongs to. Holds no state; main thread only.

#include <cstdint>

#include "foundation/base/BaseXi.h"

namespace calvane {

class TParametresAnnee;
class TRequetesCoursDEleve;
class TRequetesPlaces;
class TXiMatiere;
class TXiObservationIndividuEleve;

class TRequetesObservationIndividuEleve : public TRequetesXi {
  CALVANE_CLASSE(TRequetesObservationIndividuEleve, TRequetesXi)

 public:
  // Keeps every reference for its whole life and owns none.
  TRequetesObservationIndividuEleve(const TParametresAnnee& AAnnee, TXiMatiere& AMatieres,
                                    TXiObservationIndividuEleve& AObservations,
                                    TRequetesCoursDEleve& ACoursDEleve, TRequetesPlaces& APlaces);

  // The observation exists and a staff member entered it.
  bool EstSaisieParPersonnel(uint32_t AObservation);
  // School life for a staff member's observation; else, for one dated with a
  // time, the subject the pupil follows in the course he attends then; 0
  // otherwise.
  uint32_t MatiereDObservation(uint32_t AObservation);

 private:
  const TParametresAnnee& FAnnee;
  TXiMatiere& FMatieres;
  TXiObservationIndividuEleve& FObservations;
  TRequetesCoursDEleve& FCoursDEleve;
  TRequetesPlaces& FPlaces;
};

}  // namespace calvane
