#pragma once

#include "http/routeur/TraitementRequeteHttp.h"

namespace calvane {

// A desktop-gadget package (".gadget"): the space, the enciphered user and the kind of gadget
// of the request choose it; the gadget manager makes it.
class TTraitementRequeteInstallGadget : public TTraitementRequeteHttp {
 public:
  void ComposerReponse(IConnexionHttp& AConnexion) override;
};

}  // namespace calvane
