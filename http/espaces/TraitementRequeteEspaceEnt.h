#pragma once

#include "http/espaces/TraitementRequeteTrelvix.h"

namespace calvane {

// "espaceent": an empty page that names its window for the digital workspace.
class TTraitementRequeteEspaceEnt : public TTraitementRequeteTrelvix {
 public:
  static const char* const KPage;
  void ComposerReponse(IConnexionHttp& AConnexion) override;
};

}  // namespace calvane
