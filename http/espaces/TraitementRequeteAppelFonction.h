#pragma once

#include "http/espaces/I_AnalyseRequeteXML.h"
#include "http/routeur/AiguillageTraitementRequeteHttp.h"
#include "http/routeur/TraitementRequeteHttp.h"

namespace calvane {

class TFiltreRequeteAppelFonction : public TFiltreTraitementRequeteHttp {
 public:
  using TFiltreTraitementRequeteHttp::TFiltreTraitementRequeteHttp;
  bool EstConcernePar(const std::string& AChemin) override;
};

// POST "/appelfonction/": one call of the function-call protocol, run by the session layer.
// It answers the router's handler contract itself: of the spaces' checks it needs only whether
// they are published and the blacklist, not the pages' CAS gate, so it reads in one pass.
class TTraitementRequeteAppelFonction : public TTraitementRequeteHttp {
 public:
  // Of a body that is not JSON, the "Exceptions" journal keeps this many characters.
  static constexpr size_t KCaracteresCorpsJournal = 1000;

  explicit TTraitementRequeteAppelFonction(TRef<IAnalyseRequeteXML> AAnalyseRequeteXML)
      : FAnalyseRequeteXML(std::move(AAnalyseRequeteXML)) {}
  bool Verifier(IConnexionHttp& AConnexion) override;
  void ComposerReponse(IConnexionHttp& AConnexion) override;
  bool VerifierPost(IConnexionHttp& AConnexion) override;

 protected:
  virtual const char* NomClasse() const { return "TTraitementRequeteAppelFonction"; }
  TRef<IAnalyseRequeteXML> FAnalyseRequeteXML;
};

}  // namespace calvane
