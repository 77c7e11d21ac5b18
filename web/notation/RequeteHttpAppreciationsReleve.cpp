/*
 * Hands the request to the inherited routine, asking for transcript appraisals.
 */
#include "web/notation/RequeteHttpAppreciationsReleve.h"

namespace calvane {

void TRequeteHttpAppreciationsReleve::Traiter(TParametresHttpConsultation& AParametres) {
  AjouterAppreciationsDeService(AParametres, true);
}

}  // namespace calvane
