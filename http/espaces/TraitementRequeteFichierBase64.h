#pragma once

#include "http/espaces/TraitementRequeteAnalyse.h"

namespace calvane {

class TFiltreRequeteFichierBase64 : public TFiltreRequetePrefixe {
 public:
  explicit TFiltreRequeteFichierBase64(TypeGenreRequeteHttp AGenre)
      : TFiltreRequetePrefixe(AGenre, "/fichierbase64/") {}
};
// A file sent to a session and given back as Base64; pictures are shrunk to 320×240 and
// turned into PNG.
class TTraitementRequeteFichierBase64 : public TTraitementRequeteAnalyse {
 public:
  static constexpr int KLargeurMax = 320;
  static constexpr int KHauteurMax = 240;

  // AMaxPixelsImage: pictures with more pixels are refused before they are decoded.
  TTraitementRequeteFichierBase64(TRef<IAnalyseRequeteXML> AAnalyse, uint64_t AMaxPixelsImage)
      : TTraitementRequeteAnalyse(std::move(AAnalyse)), FMaxPixelsImage(AMaxPixelsImage) {}
  void ComposerReponse(IConnexionHttp& AConnexion) override;

 private:
  uint64_t FMaxPixelsImage;
};

}  // namespace calvane
