#pragma once

// What the loading code asks of the levels' service of the school base,
// found in the base's list of service proxies.

#include <cstdint>

#include "foundation/objet/ObjetInterfacable.h"

namespace calvane {

struct IServiceNiveau : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{D3C6C929-6D19-4034-831A-D74E16907927}");
  virtual void Supprimer(uint32_t ANumeroNiveau) = 0;
};

}  // namespace calvane
