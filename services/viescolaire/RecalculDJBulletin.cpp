/*
 * Copies an absence's freshly counted report-card half-days, with how they were obtained, from the
 * queries to the absence service.
 */
#include "services/viescolaire/RecalculDJBulletin.h"

#include "schooldata/absences/Requetes_AbsenceEleve.h"
#include "storage/tables/absences/ServiceAbsenceEleve.h"

namespace calvane {

void RecalculerDJBulletin(IServiceAbsenceEleve& AService, TRequetesAbsenceEleve& ARequetes,
                          uint32_t AAbsence) {
  bool calcule = false;
  // Counted before the call below, since argument evaluation order is unspecified and calcule must
  // be set first.
  const int32_t demiJournees = ARequetes.DemiJourneesBulletin(AAbsence, calcule);
  AService.ModifierDJBulletin(
      AAbsence, static_cast<uint32_t>(demiJournees),
      calcule ? TypeModeCalculDJBulletin::DJCalculee : TypeModeCalculDJBulletin::DJBrute);
}

}  // namespace calvane
