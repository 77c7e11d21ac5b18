#include "web/listes/RequeteHttpListeEleves.h"

#include "web/listes/UtilitaireHttpListe.h"
#include "web/utilitaires/ListeUtilitaires.h"

namespace calvane {

void TRequeteHttpListeEleves::Traiter(TParametresHttpConsultation& AParametres) {
  FUtilitaires.Liste().AjouterListeEleves(AParametres.FJSONReponse, AParametres.FNoeudParametres,
                                          AParametres.GenreEspace());
}

}  // namespace calvane
