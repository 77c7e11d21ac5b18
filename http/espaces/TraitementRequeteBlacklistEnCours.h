#pragma once

#include "http/routeur/TraitementRequeteHttp.h"

namespace calvane {

// "BlacklistEnCours.html": the blacklisted addresses as XML, for the machine itself only.
class TTraitementRequeteBlacklistEnCours : public TTraitementRequeteHttp {
 public:
  TTraitementRequeteBlacklistEnCours() { DefinirIpsAutorisees("127.0.0.1"); }
  void ComposerReponse(IConnexionHttp& AConnexion) override;
};

}  // namespace calvane
