/*
 * Hands the response node to the shared period utility, which builds the whole list for the range
 * KPlageMois.
 */
#include "web/listes/RequeteHttpListeMois.h"

#include "web/listes/UtilitaireHttpListePeriodesNotation.h"
#include "web/utilitaires/ListeUtilitaires.h"

namespace calvane {

void TRequeteHttpListeMois::Traiter(TParametresHttpConsultation& AParametres) {
  FUtilitaires.ListePeriodesNotation().AjouterListePeriodesDates(AParametres.FNoeud, KPlageMois,
                                                                 false);
}

}  // namespace calvane
