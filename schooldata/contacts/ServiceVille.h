#pragma once

// What the tables ask of the town service of the school base, found in the
// base's list of service proxies.

#include <cstdint>
#include <string>

#include "foundation/objet/ObjetInterfacable.h"

namespace calvane {

struct IServiceVille : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{AC1941CF-F0D8-4285-80CB-6A94D964E17E}");
  // Creates a town of that name in the department.
  virtual void Creer(const std::string& ALibelle, uint32_t ANumeroDepartement,
                     uint32_t& ANumeroCree) = 0;
};

}  // namespace calvane
