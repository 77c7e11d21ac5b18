#pragma once

// What the tables ask of the establishment-kind service of the school base,
// found in the base's list of service proxies.

#include <cstdint>
#include <string>

#include "foundation/objet/ObjetInterfacable.h"

namespace calvane {

struct IServiceGenreEtablissement : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{ECA97140-38F5-4B91-98D6-327B0E6BED90}");
  virtual uint32_t Creer(const std::string& ALibelle) = 0;
};

}  // namespace calvane
