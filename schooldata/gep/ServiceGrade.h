#pragma once

// What the tables ask of the grade service of the school base, found in the
// base's list of service proxies.

#include <cstdint>
#include <string>

#include "foundation/objet/ObjetInterfacable.h"

namespace calvane {

struct IServiceGrade : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{971DCD28-F38C-49A1-A3D3-57EF0189B288}");
  // Creates a grade of that label; answers its number.
  virtual uint32_t Creer(const std::string& ALibelle) = 0;
};

}  // namespace calvane
