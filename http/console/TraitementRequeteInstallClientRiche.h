#pragma once

#include "http/routeur/TraitementRequeteHttp.h"

namespace calvane {

// The rich client's parameter file: "Serveur=<designation>:<address>:<port>" from the rich-client
// connection settings, or an empty text when the address or the port is not known.
class TTraitementRequeteInstallClientRiche : public TTraitementRequeteHttp {
 public:
  void ComposerReponse(IConnexionHttp& AConnexion) override;
};

}  // namespace calvane
