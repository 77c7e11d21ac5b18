#pragma once

#include <cstdint>
#include <string>

#include "foundation/base/BaseXi.h"

namespace calvane {

class TRequetesPlaces;
class TXiAbsenceInternat;

// The dates of the absences from boarding.
class TRequetesVisuAbsenceInternat : public TRequetesVisu {
  CALVANE_CLASSE(TRequetesVisuAbsenceInternat, TRequetesVisu)

 public:
  TRequetesVisuAbsenceInternat(TXiAbsenceInternat& AAbsences, const TRequetesPlaces& APlaces)
      : FAbsences(AAbsences), FPlaces(APlaces) {}

  // The start or end date; empty when 0 or for a missing absence. A four-digit year when
  // AAnneeLongue, else the short form with or without the year.
  std::string DateDebutAbsenceInternat(uint32_t ANumero, bool AAvecAnnee, bool AAnneeLongue) const;
  std::string DateFinAbsenceInternat(uint32_t ANumero, bool AAvecAnnee, bool AAnneeLongue) const;
  // "du … au …" over two dates, "le …" over one.
  std::string PeriodeAbsenceInternat(uint32_t ANumero, bool AAvecAnnee) const;

 private:
  TXiAbsenceInternat& FAbsences;
  const TRequetesPlaces& FPlaces;
};

}  // namespace calvane
