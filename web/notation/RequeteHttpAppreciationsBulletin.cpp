/*
 * Hands the request to the inherited routine, asking for report-card appraisals.
 */
#include "web/notation/RequeteHttpAppreciationsBulletin.h"

namespace calvane {

void TRequeteHttpAppreciationsBulletin::Traiter(TParametresHttpConsultation& AParametres) {
  AjouterAppreciationsDeService(AParametres, false);
}

}  // namespace calvane
