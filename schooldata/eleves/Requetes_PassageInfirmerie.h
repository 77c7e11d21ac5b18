#pragma once

// The infirmary visits against the timetable: the visit that covers a grid
// place, the lessons a visit overlaps and the lesson time missed per subject.
// Holds no state; main thread only.

#include <cstdint>
#include <map>
#include <vector>

#include "foundation/base/BaseXi.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/cours/Requetes_Cours.h"
#include "schooldata/cours/Requetes_CoursDEleve.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/eleves/TableMrv_PassageInfirmerie.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/matieres/TableMrv_Matiere.h"

namespace calvane {

// Subject → minutes of lessons missed.
using TypeMinutesParMatiere = std::map<uint32_t, int32_t>;

class TRequetesPassageInfirmerie : public TRequetesXi {
  CALVANE_CLASSE(TRequetesPassageInfirmerie, TRequetesXi)

 public:
  // Keeps every reference for its whole life and owns none.
  TRequetesPassageInfirmerie(TXiPassageInfirmerie& APassages, TXiCours& ACours,
                             TXiMatiere& AMatieres, TRequetesPlaces& APlaces,
                             TRequetesCoursDEleve& ACoursDEleve, TRequetesCours& ARequetesCours,
                             const TParametresAnnee& AAnnee);

  // The pupil's visit covering the year place: the one that left exactly when
  // the place starts, else the first of that day that left before the place
  // ends and came back after it starts. A visit ending as the place starts,
  // or leaving as it ends, does not cover it. 0 on a closed day or for pupil 0.
  uint32_t PassageALaPlace(uint32_t AEleve, uint32_t APlace);
  bool UnElevePasseALaPlace(const std::vector<uint32_t>& AEleves, uint32_t APlace);
  // The course the pupil attends when the visit leaves; 0 for a missing visit.
  uint32_t CoursAuDepart(uint32_t APassage);
  // The pupil's course at the year place, its week, and how many of its
  // places remain from that place on (1 when he has no course there).
  uint32_t CoursALaPlace(uint32_t AEleve, uint32_t APlace, int32_t& ASemaine,
                         int32_t& ANombrePlaces);
  // The lessons the pupil attends from the place of departure to the place
  // of return, by place then subject; empty unless the visit exists and
  // comes back after it leaves. A lesson cancelled that week is not one.
  std::vector<uint32_t> CoursPendantPassage(uint32_t APassage);
  // Minutes of each lesson of CoursPendantPassage inside the visit, per
  // subject; a supervised study counts under the empty subject.
  void MinutesManqueesParMatiereDePassage(uint32_t APassage, TypeMinutesParMatiere& AMinutes);
  // The sums over the pupil's visits that touch a day from ADebut to AFin.
  void MinutesManqueesParMatiere(uint32_t AEleve, bool AAvecConfidentiels, TDateTime ADebut,
                                 TDateTime AFin, TypeMinutesParMatiere& AMinutes);

 private:
  TXiPassageInfirmerie& FPassages;
  TXiCours& FCours;
  TXiMatiere& FMatieres;
  TRequetesPlaces& FPlaces;
  TRequetesCoursDEleve& FCoursDEleve;
  TRequetesCours& FRequetesCours;
  const TParametresAnnee& FAnnee;
};

}  // namespace calvane
