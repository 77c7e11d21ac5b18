#pragma once

#include "http/espaces/TraitementRequeteTrelvix.h"

namespace calvane {

// "/donneesUtilisateur": the CAS client of the publication answers; 404 without one.
class TTraitementRequeteDonneesUtilisateur : public TTraitementRequeteTrelvix {
 public:
  void ComposerReponse(IConnexionHttp& AConnexion) override;
};

}  // namespace calvane
