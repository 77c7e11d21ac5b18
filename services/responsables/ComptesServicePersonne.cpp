#include "services/responsables/ComptesServicePersonne.h"

namespace calvane {

void LeverModificationImpossibleCompte() {
  throw EResultat(TRef<IResultat>(Creer<TResultatBaseModificationImpossible>(
      std::string(TXiAuthentifiant::ClasseStatique().Nom), "")));
}

void LeverLoginDejaUtilise() {
  throw EResultat(TRef<IResultat>(Creer<TResultatBaseLoginDejaUtilise>()));
}

}  // namespace calvane
