#pragma once

#include "http/espaces/TraitementRequeteAnalyse.h"

namespace calvane {

class TFiltreRequeteUrlUnique : public TFiltreRequetePrefixe {
 public:
  explicit TFiltreRequeteUrlUnique(TypeGenreRequeteHttp AGenre)
      : TFiltreRequetePrefixe(AGenre, "/UrlUnique") {}
};

// A content offered once by a session: a second request for the same link gets 404.
class TTraitementRequeteUrlUnique : public TTraitementRequeteAnalyse {
 public:
  using TTraitementRequeteAnalyse::TTraitementRequeteAnalyse;
  void ComposerReponse(IConnexionHttp& AConnexion) override;
};

}  // namespace calvane
