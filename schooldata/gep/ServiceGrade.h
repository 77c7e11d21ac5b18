#pragma once

// What the tables ask of the grade service of the school base, found in the
// base's list of service proxies.

#include <cstdint>
#include <string>

#include "foundation/objet/ObjetInterfacable.h"

namespace calvane {

struct IServiceGrade : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{59CEEE97-D47E-470B-BCB8-F74070610116}");
  // Creates a grade of that label; answers its number.
  virtual uint32_t Creer(const std::string& ALibelle) = 0;
};

}  // namespace calvane
