#pragma once

#include <cstdint>
#include <string>

#include "foundation/base/BaseXi.h"

namespace calvane {

class TRequetesAbsenceRepas;
class TRequetesPlaces;
class TXiAbsenceRepas;

// The date and the meals of the absences from meals.
class TRequetesVisuAbsenceRepas : public TRequetesVisu {
  CALVANE_CLASSE(TRequetesVisuAbsenceRepas, TRequetesVisu)

 public:
  // The meal-absence query may be absent; no text reads it.
  TRequetesVisuAbsenceRepas(TXiAbsenceRepas& AAbsences, const TRequetesPlaces& APlaces,
                            TRequetesAbsenceRepas* ARequetes)
      : FAbsences(AAbsences), FPlaces(APlaces), FRequetes(ARequetes) {}

  // Empty when 0 or for a missing absence; the forms of the boarding dates.
  std::string DateRepas(uint32_t ANumero, bool AAvecAnnee, bool AAnneeLongue) const;
  // "Midi", "Soir" or "Midi, Soir", in brackets when asked and not empty.
  std::string Repas(uint32_t ANumero, bool AEntreParentheses) const;
  // "le <date> <meals>".
  std::string TexteAbsenceRepas(uint32_t ANumero, bool AAvecAnnee, bool AAnneeLongue,
                                bool AEntreParentheses) const;

 private:
  TXiAbsenceRepas& FAbsences;
  const TRequetesPlaces& FPlaces;
  TRequetesAbsenceRepas* FRequetes;
};

void EnregistrerRequetesVisu_AbsenceRepas();

}  // namespace calvane
