#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "http/espaces/I_AnalyseRequeteXML.h"
#include "http/routeur/AiguillageTraitementRequeteHttp.h"
#include "http/routeur/TraitementRequeteHttp.h"

namespace calvane {

// A routing entry for the paths that begin with a prefix, letter case ignored.
class TFiltreRequetePrefixe : public TFiltreTraitementRequeteHttp {
 public:
  TFiltreRequetePrefixe(TypeGenreRequeteHttp AGenre, std::string APrefixe);
  bool EstConcernePar(const std::string& AChemin) override;

 private:
  static std::string EnMinusculesAscii(std::string ATexte);
  std::string FPrefixe;
};

// Base of the handlers that hand the work to the request analyser.
class TTraitementRequeteAnalyse : public TTraitementRequeteHttp {
 public:
  explicit TTraitementRequeteAnalyse(TRef<IAnalyseRequeteXML> AAnalyseRequeteXML)
      : FAnalyseRequeteXML(std::move(AAnalyseRequeteXML)) {}

 protected:
  // The parameter read as a number; 0 when it is not one.
  static uint32_t ParametreNumerique(IConnexionHttp& AConnexion, const std::string& ANom);
  TRef<IAnalyseRequeteXML> FAnalyseRequeteXML;
};

}  // namespace calvane
