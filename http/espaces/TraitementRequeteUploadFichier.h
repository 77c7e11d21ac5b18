/*
 * Declares a filter fixed on the "/uploadfichier/" prefix, for a request kind chosen by the
 * caller, and the upload handler, which inherits its base's constructors.
 */
#pragma once

#include "http/espaces/TraitementRequeteAnalyse.h"

namespace calvane {

class TFiltreRequeteUploadFichier : public TFiltreRequetePrefixe {
 public:
  explicit TFiltreRequeteUploadFichier(TypeGenreRequeteHttp AGenre)
      : TFiltreRequetePrefixe(AGenre, "/uploadfichier/") {}
};
class TTraitementRequeteUploadFichier : public TTraitementRequeteAnalyse {
 public:
  using TTraitementRequeteAnalyse::TTraitementRequeteAnalyse;
  void ComposerReponse(IConnexionHttp& AConnexion) override;
};

}  // namespace calvane
