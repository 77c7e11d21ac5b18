/*
 * Declares the web space switches, the specialisation that names and lists them, and the wrapper
 * that presents them to the shared option code. The defaults are the member initialisers: both the
 * live set and the set of defaults given to the wrapper's base are built from them.
 */
#pragma once

#include <string>

#include "shared/options/OptionsWrapperRTTI.h"

namespace calvane {

// Switches of the web spaces shared by the server products.
struct TypeOptionsCommunProduitsServeurHttp {
  bool AccueilENT = false;
  bool AccueilENT_ChiffrerAttributPage = true;
  bool PermettreUsurpationUrlClientCas = false;
  bool ActiverChiffrementAES = true;
  // Concerns exchanges that are encrypted, so it goes with ActiverChiffrementAES.
  bool ActiverCompressionPourAES = true;
  bool ChiffrementNumeroRessource = true;
  bool ChiffrementNumeroRessourceParTable = true;
  bool ActiverControleNavigateur = true;
  // The web spaces on the network component pack instead of the HTTP server core.
  bool ActiverServeurBrisquel = false;
  bool ActiverPolling = false;
  // The type has no name, but the member name becomes part of the option name, as in
  // TelechargementClientPreconfigure.Url.
  struct {
    bool UrlSimulationActive = false;
    std::string Url = "http://localhost/simulation";
  } TelechargementClientPreconfigure;
  bool DebugAlerteFinENTsansCAS = false;
};

template <>
struct DeclarationOptions<TypeOptionsCommunProduitsServeurHttp> {
  static constexpr DeclNomOptions NomOptions{"Options CommunProduits .TRV"};
  static std::vector<TDeclarationOption<TypeOptionsCommunProduitsServeurHttp>> Options();
};

TypeOptionsCommunProduitsServeurHttp& OptionsCommunProduitsServeurHttp();

class TOptionsWrapperCommunProduitsServeurHttp
    : public TOptionsWrapperRTTI<TypeOptionsCommunProduitsServeurHttp> {
 public:
  TOptionsWrapperCommunProduitsServeurHttp();
  std::string NomClasse() const override { return "TOptionsWrapperCommunProduitsServeurHttp"; }
};

}  // namespace calvane
