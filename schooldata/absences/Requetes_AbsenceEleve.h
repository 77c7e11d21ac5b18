#pragma once

// Pupils' absences by span of places or dates, where an open absence (one
// without an end yet) runs to the last open place at or before now; the date
// bounds of an absence and the reason several pupils share at one place.
// Holds no state; main thread only.

#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/base/BaseXi.h"
#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_MotifAbsenceEleve.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/Requetes_Places.h"

namespace calvane {

class TRequetesEmploiDuTemps;
class TRequetesStage;
class TXiCours;
struct TypeDuree;

class TRequetesAbsenceEleve : public TRequetesXi {
  CALVANE_CLASSE(TRequetesAbsenceEleve, TRequetesXi)

 public:
  // The end of an open absence.
  static constexpr uint32_t kPlaceFinOuverte = 0xFFFFFFFF;

  // Keeps every reference for its whole life and owns none.
  TRequetesAbsenceEleve(TXiAbsenceEleve& AAbsences, TXiMotifAbsenceEleve& AMotifs,
                        const TParametresGrille& AGrille, const TParametresAnnee& AAnnee,
                        TRequetesPlaces& APlaces);

  // The clock that ends open absences; the local time by default.
  void SetMaintenant(std::function<TDateTime()> AMaintenant) {
    FMaintenant = std::move(AMaintenant);
  }
  // Where the product's option whether absences may fall on free half-days is
  // read; allowed by default.
  void SetSaisieSurJoursLibres(std::function<bool()> ASaisie) { FSaisie = std::move(ASaisie); }
  bool SaisieSurJoursLibresAutorisee() const { return !FSaisie || FSaisie(); }
  // The timetable that tells a teacher's previous lesson and the lessons an absence misses;
  // without it no previous lesson is found and nothing is missed.
  void AttacherEmploiDuTemps(TRequetesEmploiDuTemps& AEmploiDuTemps, TXiCours& ACours) {
    FEmploiDuTemps = &AEmploiDuTemps;
    FCours = &ACours;
  }

  // The internships that tell the days a pupil spends in a company; without them no pupil is
  // ever in internship.
  void AttacherStage(TRequetesStage& AStages) { FStages = &AStages; }
  // Both half-days of the date are spent in internship, or neither is.
  void DemiJourneesEnStage(uint32_t AEleve, TDateTime ADate, bool& AMatin, bool& AApresMidi);

  // PlaceFin, or for an open absence the last open place at or before now
  // (0 when none); 0 for a missing row.
  uint32_t PlaceFinEffective(uint32_t AAbsence);
  uint32_t PlaceFinEffective(const TypeAbsenceEleve& AAbsence);

  // The pupil's absences that overlap [APremiere, ADerniere], by first place.
  std::vector<uint32_t> AbsencesDEleveEntrePlaces(uint32_t AEleve, uint32_t APremiere,
                                                  uint32_t ADerniere);
  // The same from the first place of ADebut to the last place of AFin.
  std::vector<uint32_t> ListerAbsencesSurPeriode(uint32_t AEleve, TDateTime ADebut, TDateTime AFin);
  // The pupil's absences that start within the day from the place holding
  // ADateHeure (the whole day for a date), or that started at or before that
  // place and have not ended before it.
  std::vector<uint32_t> AbsencesDEleveDuJour(uint32_t AEleve, TDateTime ADateHeure);
  // Every pupil's absences that start within [APremiere, ADerniere], or that
  // started before and have not ended before APremiere; by row number.
  std::vector<uint32_t> AbsencesEntrePlaces(uint32_t APremiere, uint32_t ADerniere);
  // The same from the first place of ADebut to the last place of AFin; empty
  // when that span holds at most one place.
  std::vector<uint32_t> AbsencesSurPeriode(TDateTime ADebut, TDateTime AFin);

  // The start of the first place; 0 for a missing row.
  TDateTime DateHeureDebut(uint32_t AAbsence);
  // The start of the effective last place; 0 for a missing row.
  TDateTime DateHeureFin(uint32_t AAbsence);
  bool EstSurUnSeulJour(uint32_t AAbsence);

  // Whether the pupils share one reason at the place: each one's is the reason
  // of his first absence there, or -1 without any. AMotif receives the shared
  // reason, 0 when it is not a positive one. False for no pupils.
  bool MotifCommunALaPlace(const std::vector<uint32_t>& AEleves, uint32_t APlace, int64_t& AMotif);

  // Whether the absence's reason is an exemption reason; false when missing.
  bool EstMotifDispense(uint32_t AAbsence);

  // Whether the pupil was absent at the lesson that the teacher gave, in the same subject to
  // the same pupils, before the course's lesson of week ASemaine (earlier that day or in an
  // earlier week, neither cancelled nor replaced); false when there is none.
  bool EstAbsentAuCoursPrecedent(uint32_t AEleve, uint32_t AProfesseur, uint32_t ACours,
                                 int32_t ASemaine);
  // The time of the lessons the pupil has from the absence's first place to its effective last
  // one; nothing for a missing row.
  TypeDuree DureeCoursDAbsence(uint32_t AAbsence);

 private:
  bool Chevauche(const TypeAbsenceEleve& AAbsence, uint32_t APremiere, uint32_t ADerniere);
  // The first place of ADebut and the last place of AFin, each at least 0.
  void BornesDeDates(TDateTime ADebut, TDateTime AFin, uint32_t& APremiere, uint32_t& ADerniere);

  TXiAbsenceEleve& FAbsences;
  TXiMotifAbsenceEleve& FMotifs;
  const TParametresGrille& FGrille;
  const TParametresAnnee& FAnnee;
  TRequetesPlaces& FPlaces;
  std::function<TDateTime()> FMaintenant;
  std::function<bool()> FSaisie;
  TRequetesEmploiDuTemps* FEmploiDuTemps = nullptr;
  TXiCours* FCours = nullptr;
  TRequetesStage* FStages = nullptr;
};

}  // namespace calvane
