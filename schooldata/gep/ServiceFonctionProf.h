#pragma once

// What the tables ask of the teacher-function service of the school base,
// found in the base's list of service proxies.

#include <cstdint>
#include <string>

#include "foundation/objet/ObjetInterfacable.h"
#include "schooldata/gep/TableMrv_FonctionProf.h"

namespace calvane {

struct IServiceFonctionProf : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{03824899-2966-4E65-B15C-9917DF15E18D}");
  // Creates a teacher function of that origin and label; answers its number.
  virtual uint32_t Creer(TypeOrigineCreationFonctionProf AOrigine, const std::string& ALibelle) = 0;
};

}  // namespace calvane
