#pragma once

#include "schooldata/calculateur/Diagnostic.h"

namespace calvane {

// What keeps a resource from a place in the teachers' timetable answers; every other
// diagnostic only tells a preference.
inline TypeDiagnostics DiagnosticsBloquantsHttp() {
  return TypeDiagnostics{DiagSitesIncompatiblesHeureTransition,
                         DiagSitesIncompatiblesDureeTrajet,
                         DiagSitesIncompatiblesNbTransitionsJour,
                         DiagDemiPensionPasDeService,
                         DiagDemiPensionMaximaDepasses,
                         DiagIndisponibiliteDureRessource,
                         DiagOccupe,
                         DiagOccupeVerrouilleDure,
                         DiagPeriodeCloturee,
                         DiagIndisponibiliteEtablissement,
                         DiagAbsenceRessource,
                         DiagJourFerie,
                         DiagPresenceConseil,
                         DiagChangementSemaineGAEV,
                         DiagSitesIncompatiblesNbTransitionsHebdo};
}

}  // namespace calvane
