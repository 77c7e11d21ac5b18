#pragma once

#include <cstdint>

#include "foundation/objet/Interface.h"
#include "platform/xml/DocumentXml.h"

namespace calvane {

// Where the blacklist keeps the security settings of the spaces: the section "SECURITE" of
// the application parameters. The application supplies it over its parameter file.
struct IStockageParametresSecurite : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{6C0E4D1B-7A35-4F52-9B8E-2D41C7A90F13}");
  // The section "SECURITE" and its version; when the parameters have none, the one still
  // kept inside an older section, with AAEnregistrer set so that it moves at once. False
  // when there is none.
  virtual bool ChercherSectionSecurite(TNoeudXml& AElement, int32_t& AVersion,
                                       bool& AAEnregistrer) = 0;
  // The section "SECURITE", emptied, its version 1.
  virtual TNoeudXml ObtenirSectionSecuriteVide() = 0;
  virtual void Sauver() = 0;

 protected:
  ~IStockageParametresSecurite() = default;
};

}  // namespace calvane
