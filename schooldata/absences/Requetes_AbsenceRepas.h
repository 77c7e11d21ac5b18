#pragma once

// Meal absences: until when a meal may still be entered, and a pupil's
// meal absences over a span. Main thread only.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "foundation/base/BaseXi.h"
#include "foundation/serialisation/InfoType.h"
#include "schooldata/valeurs/TypeGenreRepasEleve.h"

namespace calvane {

class TParametresAnnee;
class TParametresGrille;
class TRequetesPlaces;
class TRequetesRegimeEleve;
class TXiAbsenceRepas;
class TXiControleDemiPension;

class TRequetesAbsenceRepas : public TRequetesXi {
  CALVANE_CLASSE(TRequetesAbsenceRepas, TRequetesXi)

 public:
  // Meal filters: bit 1 keeps the validated lunches, bit 2 the validated
  // dinners; 0 keeps every row.
  static constexpr uint32_t kFiltreMidi = 1;
  static constexpr uint32_t kFiltreSoir = 2;

  // Keeps every reference for its whole life and owns none.
  TRequetesAbsenceRepas(TXiAbsenceRepas& AAbsences, TXiControleDemiPension& AControles,
                        const TParametresGrille& AGrille, const TParametresAnnee& AAnnee,
                        TRequetesPlaces& APlaces, TRequetesRegimeEleve& ARegimes)
      : FAbsences(AAbsences),
        FControles(AControles),
        FGrille(AGrille),
        FAnnee(AAnnee),
        FPlaces(APlaces),
        FRegimes(ARegimes) {}

  // The clock that SaisieRepasPossible reads; the system's local time when unset.
  void SetMaintenant(std::function<TDateTime()> AMaintenant) {
    FMaintenant = std::move(AMaintenant);
  }
  // Now, by that clock.
  TDateTime Maintenant() const;

  // A locked meal never; a lunch until the afternoon of its day has begun, a
  // dinner until its day is over; a day after the year never, a day before
  // it always.
  bool SaisieRepasPossible(TypeGenreRepasEleve ARepas, TDateTime ADate);
  // The pupil's rows with ADebut <= DateRepas <= AFin (date-times) that the
  // meal filter keeps.
  std::vector<uint32_t> AbsencesRepasDEleveSurPeriode(uint32_t AEleve, uint32_t AFiltreRepas,
                                                      TDateTime ADebut, TDateTime AFin);
  // The same from the start of the first place to the end of the last.
  std::vector<uint32_t> AbsencesRepasDEleveEntrePlaces(uint32_t AEleve, uint32_t APremierePlace,
                                                       uint32_t AFiltreRepas,
                                                       uint32_t ADernierePlace);
  // The pupil's planned absences at that meal from ADate on; none once the
  // meal of ADate is locked.
  std::vector<uint32_t> AbsencesRepasPrevuesNonVerrouillees(uint32_t AEleve,
                                                            TypeGenreRepasEleve ARepas,
                                                            TDateTime ADate);

  TRequetesRegimeEleve& RequetesRegimes() const { return FRegimes; }

 private:
  TXiAbsenceRepas& FAbsences;
  TXiControleDemiPension& FControles;
  const TParametresGrille& FGrille;
  const TParametresAnnee& FAnnee;
  TRequetesPlaces& FPlaces;
  TRequetesRegimeEleve& FRegimes;
  std::function<TDateTime()> FMaintenant;
};

}  // namespace calvane
