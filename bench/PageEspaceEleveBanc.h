// The pupils' page of the benchmarks of the spaces' calls: it opens a session and answers its
// number.
#pragma once

#include <string>

#include "http/routeur/TraitementRequeteHttp.h"
#include "sessions/analyse/AnalyseRequeteXML.h"

namespace calvane::banc {

class TPageEspaceEleveBanc : public TTraitementRequeteHttp {
 public:
  explicit TPageEspaceEleveBanc(TAnalyseRequeteXML& AAnalyse) : FAnalyse(AAnalyse) {}
  void ComposerReponse(IConnexionHttp& AConnexion) override {
    AConnexion.SetTexteReponse(
        std::to_string(FAnalyse.CreerSession(AConnexion, TypeGenreEspace::Espace_Eleve)));
  }

 private:
  TAnalyseRequeteXML& FAnalyse;
};

}  // namespace calvane::banc
