#pragma once

#include <cstdint>

#include "http/espaces/TraitementRequeteTrelvixHtml.h"

namespace calvane {

// "connexionent": the page of the space named by the parameter "espace", opened from a
// school's digital workspace.
class TTraitementRequeteConnexionEnt : public TTraitementRequeteTrelvixHtml {
 public:
  using TTraitementRequeteTrelvixHtml::TTraitementRequeteTrelvixHtml;
  bool Verifier(IConnexionHttp& AConnexion) override;
  void ComposerReponse(IConnexionHttp& AConnexion) override;
  virtual bool LireEspace(IConnexionHttp& AConnexion, uint32_t& AGenreEspace);
};

}  // namespace calvane
