#include "web/cahierdetexte/RequeteHttpCahierDeTextes.h"

#include "web/cahierdetexte/UtilitaireHttpCahierDeTextes.h"
#include "web/utilitaires/ListeUtilitaires.h"

namespace calvane {

void TRequeteHttpCahierDeTextes::Traiter(TParametresHttpConsultation& AParametres) {
  FUtilitaires.CahierDeTextes().RemplirCahierDeTextes(AParametres);
}

}  // namespace calvane
