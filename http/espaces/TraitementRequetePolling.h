#pragma once

#include "http/espaces/TraitementRequeteAnalyse.h"

namespace calvane {

class TFiltreRequetePolling : public TFiltreRequetePrefixe {
 public:
  explicit TFiltreRequetePolling(TypeGenreRequeteHttp AGenre)
      : TFiltreRequetePrefixe(AGenre, "/polling") {}
};
// Waiting for the notifications of a session; off unless the product option allows it.
class TTraitementRequetePolling : public TTraitementRequeteAnalyse {
 public:
  TTraitementRequetePolling(TRef<IAnalyseRequeteXML> AAnalyse, std::function<bool()> APollingActif)
      : TTraitementRequeteAnalyse(std::move(AAnalyse)), FPollingActif(std::move(APollingActif)) {}
  void ComposerReponse(IConnexionHttp& AConnexion) override;

 private:
  std::function<bool()> FPollingActif;
};

}  // namespace calvane
