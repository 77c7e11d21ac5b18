/*
 * Copies three working values of a violation manager at construction, or keeps the defaults when
 * there is none; Rollback restores nothing, so the copies serve only through the read accessors.
 */
#include "timetable/violations/InfosRollbackGestionViolations.h"

#include "timetable/violations/MrvGestionViolation.h"

namespace calvane {

TInfosRollbackGestionViolations::TInfosRollbackGestionViolations(
    const TGestionViolationsBase* AGestion)
    : TInfosTransactionSupplementaire(kNom) {
  if (!AGestion) return;
  FOldRetenirViolationsPotentielles = AGestion->RetenirViolationsPotentielles();
  FOldEnCoursMajDJ = AGestion->EnCoursMajDJ();
  FOldCoursDejaRevusSiRepasTouche = AGestion->CoursDejaRevusSiRepasTouche();
}

void TInfosRollbackGestionViolations::Rollback(bool /*AEtaitSimulation*/) {}

}  // namespace calvane
