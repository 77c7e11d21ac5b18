/*
 * Passes the request on to the shared timetable helper, which works out the weeks of presence and
 * fills the reply.
 */
#include "web/emploidutemps/RequeteHttpEmploiDuTempsDomainePresence.h"

#include "web/emploidutemps/UtilitaireHttpEmploiDuTemps.h"
#include "web/utilitaires/ListeUtilitaires.h"

namespace calvane {

void TRequeteHttpEmploiDuTempsDomainePresence::Traiter(TParametresHttpConsultation& AParametres) {
  FUtilitaires.EmploiDuTemps().RemplirDomainePresence(AParametres, true);
}

}  // namespace calvane
