#pragma once

#include "http/routeur/AiguillageTraitementRequeteHttp.h"
#include "http/routeur/TraitementRequeteHttp.h"

namespace calvane {

// GET requests of a file whose extension is ".gadget", whatever the letter case. The
// extension begins at the last "." that follows the last "\" and ":".
class TFiltreRequeteInstallGadget : public TFiltreTraitementRequeteHttp {
 public:
  TFiltreRequeteInstallGadget() : TFiltreTraitementRequeteHttp(TypeGenreRequeteHttp::GRH_Get) {}
  bool EstConcernePar(const std::string& AChemin) override;
};

// A desktop-gadget package (".gadget"): the space, the enciphered user and the kind of gadget
// of the request choose it; the gadget manager makes it.
class TTraitementRequeteInstallGadget : public TTraitementRequeteHttp {
 public:
  void ComposerReponse(IConnexionHttp& AConnexion) override;
};

}  // namespace calvane
