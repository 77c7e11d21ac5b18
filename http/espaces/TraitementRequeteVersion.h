#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "http/routeur/TraitementRequeteHttp.h"

namespace calvane {

// The version of the running server as the version document gives it.
struct TypeVersionServeur {
  std::string Produit;
  std::string Millesime;
  std::array<uint32_t, 4> Numeros = {};
};

// "version.xml": the server's version, for the tools that watch it.
class TTraitementRequeteVersion : public TTraitementRequeteHttp {
 public:
  void ComposerReponse(IConnexionHttp& AConnexion) override;
  static std::string ComposerDocument(const TypeVersionServeur& AVersion);
  // From the application information; empty when none is registered.
  static TypeVersionServeur VersionEnCours();
};

}  // namespace calvane
