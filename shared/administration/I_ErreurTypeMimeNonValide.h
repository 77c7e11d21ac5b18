#pragma once

#include <string>

#include "foundation/objet/ObjetInterfacable.h"

namespace calvane {

// The update service received something else than the file it asked for, typically a proxy's
// page: that content.
struct IErreurTypeMimeNonValide : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{78D86EC1-8609-4030-9B20-338C6A8262D1}");
  virtual std::string GetContenuReponse() = 0;
};

}  // namespace calvane
