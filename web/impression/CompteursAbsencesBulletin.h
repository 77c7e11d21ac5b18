#pragma once

#include <cstdint>

#include "foundation/serialisation/InfoType.h"

namespace calvane {

class TBaseXiMrv;

// The absence and lateness counts that report cards and transcripts state, for a pupil or a
// whole class over a date range. A filter on a Boolean field of the absences takes those where
// it is true (2), false (1) or both (3). Half-days are counted in hundredths, given as
// half-days. Main thread only.
class TCompteursAbsencesBulletin {
 public:
  explicit TCompteursAbsencesBulletin(TBaseXiMrv& ABase) : FBase(ABase) {}

  float DemiJourneesAbsenceEleve(uint32_t AEleve, uint8_t AFiltreJustification,
                                 uint8_t AFiltreReglee, TDateTime ADebut, TDateTime AFin);
  // Justified (or regularised, as the absence parameters measure absenteeism) only.
  float DemiJourneesJustifieesEleve(uint32_t AEleve, TDateTime ADebut, TDateTime AFin);
  // The whole half-days of the pupil's absences that pass the acceptable-reason filter,
  // settled or not, absences for an exemption left out.
  int32_t NombreDemiJourneesEleve(uint32_t AEleve, uint8_t AFiltreJustification,
                                  TDateTime ADebut, TDateTime AFin);
  // Justified only counts as the absence parameters measure absenteeism.
  float DemiJourneesAbsenceClasse(uint32_t AClasse, bool AJustifiees, TDateTime ADebut,
                                  TDateTime AFin);
  // In grid places, absences for an exemption left out.
  int32_t CoursManquesEleve(uint32_t AEleve, TDateTime ADebut, TDateTime AFin);
  int32_t CoursManquesClasse(uint32_t AClasse, TDateTime ADebut, TDateTime AFin);
  int32_t NombreRetardsEleve(uint32_t AEleve, TDateTime ADebut, TDateTime AFin);
  int32_t NombreRetardsClasse(uint32_t AClasse, TDateTime ADebut, TDateTime AFin);

  // One absence's half-days inside [APremiere, ADerniere], in hundredths.
  int32_t DemiJourneesAbsence(uint32_t AAbsence, uint32_t APremiere, uint32_t ADerniere);
  // The pupil's absence before this one, not for an exemption, ends in the half-day where this
  // one starts.
  bool DemiJourneePartageeAvecPrecedente(uint32_t AAbsence);
  // The open places from A to B, free half-days included; 0 when B is before A.
  int32_t NombrePlacesComptees(uint32_t APremiere, uint32_t ADerniere);
  float DemiJourneesAbsencesEleve(uint32_t AEleve, uint32_t APremiere, uint32_t ADerniere,
                                  uint8_t AFiltreJustification, uint8_t AFiltreReglee);

 private:
  // The justification and regularisation filters of the justified absences.
  void FiltresJustifiees(uint8_t& AJustification, uint8_t& AReglee) const;
  // False when the range holds no place.
  bool PlacesDesDates(TDateTime ADebut, TDateTime AFin, uint32_t& APremiere, uint32_t& ADerniere);

  TBaseXiMrv& FBase;
};

}  // namespace calvane
