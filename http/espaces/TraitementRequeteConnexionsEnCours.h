#pragma once

#include "http/espaces/I_AnalyseRequeteXML.h"
#include "http/routeur/TraitementRequeteHttp.h"

namespace calvane {

// "ConnexionEnCours.html": the open connections of the request analyser as XML, for the
// machine itself only.
class TTraitementRequeteConnexionsEnCours : public TTraitementRequeteHttp {
 public:
  explicit TTraitementRequeteConnexionsEnCours(TRef<IAnalyseRequeteXML> AAnalyseRequeteXML)
      : FAnalyseRequeteXML(std::move(AAnalyseRequeteXML)) {
    DefinirIpsAutorisees("127.0.0.1");
  }
  void ComposerReponse(IConnexionHttp& AConnexion) override;

 private:
  TRef<IAnalyseRequeteXML> FAnalyseRequeteXML;
};

}  // namespace calvane
