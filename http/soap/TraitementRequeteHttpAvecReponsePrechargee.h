#pragma once

#include <string>

#include "http/routeur/TraitementRequeteHttp.h"

namespace calvane {

// Answers a text prepared in advance.
class TTraitementRequeteHttpAvecReponsePrechargee : public TTraitementRequeteHttp {
 public:
  void ComposerReponse(IConnexionHttp& AConnexion) override;

 protected:
  std::string FReponse;
};

}  // namespace calvane
