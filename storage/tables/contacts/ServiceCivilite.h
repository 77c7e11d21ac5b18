#pragma once

// What the loading code asks of the civilities' service of the school base,
// found in the base's list of service proxies.

#include <cstdint>

#include "foundation/objet/ObjetInterfacable.h"

namespace calvane {

struct IServiceCivilite : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{672C70C9-CDC7-4C50-9B9A-D5EA2A9935C8}");
  virtual void Supprimer(uint32_t ANumeroCivilite) = 0;
};

}  // namespace calvane
