/*
 * Binds the options struct of the web file code to the shared RTTI wrapper, with a title and a
 * list of options.
 */
#pragma once

#include <cstdint>

#include "shared/options/OptionsWrapperRTTI.h"
#include "web/fichiers/TypeOptionsCommunProduitsFichiersInternet.h"

namespace calvane {

// Must stay ahead of the wrapper class, whose base is instantiated for this type.
template <>
struct DeclarationOptions<TypeOptionsCommunProduitsFichiersInternet> {
  static constexpr DeclNomOptions NomOptions{"Options CommunProduits Fichiers Internet"};
  static std::vector<TDeclarationOption<TypeOptionsCommunProduitsFichiersInternet>> Options();
};

class TOptionsWrapperCommunProduitsFichiersInternet
    : public TOptionsWrapperRTTI<TypeOptionsCommunProduitsFichiersInternet> {
 public:
  TOptionsWrapperCommunProduitsFichiersInternet();
  std::string NomClasse() const override { return "TOptionsWrapperCommunProduitsFichiersInternet"; }
};

}  // namespace calvane
