#pragma once

// What the tables ask of the establishment-kind service of the school base,
// found in the base's list of service proxies.

#include <cstdint>
#include <string>

#include "foundation/objet/ObjetInterfacable.h"

namespace calvane {

struct IServiceGenreEtablissement : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{FA207077-C37C-4AEF-B78B-33D4CE87AD63}");
  virtual uint32_t Creer(const std::string& ALibelle) = 0;
};

}  // namespace calvane
