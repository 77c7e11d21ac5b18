/*
 * Sets the text held in FReponse as the connection's reply text.
 */
#include "http/soap/TraitementRequeteHttpAvecReponsePrechargee.h"

namespace calvane {

void TTraitementRequeteHttpAvecReponsePrechargee::ComposerReponse(IConnexionHttp& AConnexion) {
  AConnexion.SetTexteReponse(FReponse);
}

}  // namespace calvane
