#pragma once

// What the tables ask of the town service of the school base, found in the
// base's list of service proxies.

#include <cstdint>
#include <string>

#include "foundation/objet/ObjetInterfacable.h"

namespace calvane {

struct IServiceVille : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{EBB30121-CDF0-490C-B863-C402429402F1}");
  // Creates a town of that name in the department.
  virtual void Creer(const std::string& ALibelle, uint32_t ANumeroDepartement,
                     uint32_t& ANumeroCree) = 0;
};

}  // namespace calvane
