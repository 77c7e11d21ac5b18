#pragma once

// The school-life rows of a base carried to a new weekly grid: pupil absences, lateness,
// infirmary visits, punishments, detention schedules and homework-book detachments. A row that
// no longer fits the new day or year is deleted; an absence or lateness that collides with
// another once moved is deleted and re-created after the others, with its follow-ups. Runs
// inside the conversion's transaction, after the grid block is rewritten; main thread only.

#include <cstdint>
#include <vector>

#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_Retard.h"
#include "schooldata/absences/TableMrv_SuiviAbsenceRetard.h"
#include "services/conversion/ServiceMrv_GestionConversionBase.h"

namespace calvane {

class TAuxServiceGestionConversionBase;
class TBaseXi;
class TParametresSauvegardeConversion;

class TConversionVieScolaire {
 public:
  TConversionVieScolaire(TBaseXi& ABase, const TParametresSauvegardeConversion& ASauvegarde,
                         const TAuxServiceGestionConversionBase& AAux,
                         const TypeParametresGrilleConversion& AParametre);

  // The shift of the start of the day in new places: positive when the day now starts earlier,
  // so that an event kept at its clock time moves to a later place.
  static int32_t DeltaPlace(TDateTime AAncienDebut, TDateTime ANouveauDebut,
                            uint32_t ADureePlaceEnMinutes);

  void ConvertirAbsencesEleves();
  void ConvertirRetards();
  void ConvertirPassagesInfirmerie();
  void ConvertirPunitions();
  void ConvertirProgrammationsPunition();
  void ConvertirDetachementsCDT();

 private:
  template <class T>
  struct TDoublon {
    T Ligne;
    std::vector<TypeSuiviAbsenceRetard> Suivis;
  };

  void ConvertirAbsence(uint32_t ANumeroAbsence,
                        std::vector<TDoublon<TypeAbsenceEleve>>& ADoublons);
  void ConvertirRetard(uint32_t ANumeroRetard, std::vector<TDoublon<TypeRetard>>& ADoublons);
  void ConvertirPassageInfirmerie(uint32_t ANumeroPassageInfirmerie);
  std::vector<TypeSuiviAbsenceRetard> Suivis(uint32_t AElement, TypeGenreAbsenceRetard AGenre);
  void RecreerSuivis(const std::vector<TypeSuiviAbsenceRetard>& ASuivis, uint32_t AElement);
  // A place of the year moved by the shift of the day's start; false when it leaves its day.
  bool DecalerDansJour(uint32_t& APlace) const;

  TBaseXi& FBase;
  const TParametresSauvegardeConversion& FSauvegarde;
  const TAuxServiceGestionConversionBase& FAux;
  const TypeParametresGrilleConversion& FParametre;
  int32_t FDeltaPlace = 0;
};

}  // namespace calvane
