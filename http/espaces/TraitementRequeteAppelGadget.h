#pragma once

#include "http/espaces/TraitementRequeteAppelFonction.h"

namespace calvane {

class TFiltreRequeteAppelGadget : public TFiltreTraitementRequeteHttp {
 public:
  using TFiltreTraitementRequeteHttp::TFiltreTraitementRequeteHttp;
  bool EstConcernePar(const std::string& AChemin) override;
};

// "/appelGadget": a call of a desktop gadget, answered by the gadget manager whether the
// spaces are published or not.
class TTraitementRequeteAppelGadget : public TTraitementRequeteAppelFonction {
 public:
  using TTraitementRequeteAppelFonction::TTraitementRequeteAppelFonction;
  bool Verifier(IConnexionHttp&) override { return true; }
  void ComposerReponse(IConnexionHttp& AConnexion) override;

 protected:
  const char* NomClasse() const override { return "TTraitementRequeteAppelGadget"; }
};

}  // namespace calvane
