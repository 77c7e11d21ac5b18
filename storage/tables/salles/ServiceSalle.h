#pragma once

// What the loading code asks of the room service, found in the base's list
// of service proxies. A room with more than one occurrence is a group that
// holds other rooms; the service keeps the count in line with the hierarchy
// and with the courses placed in the room.

#include <cstdint>

#include "foundation/objet/ObjetInterfacable.h"

namespace calvane {

struct IServiceSalle : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{5ECDC674-1418-451A-B5C2-C7D3A73703AD}");
  // Sets the room's number of occurrences; a count the hierarchy or the
  // placed courses do not allow is refused.
  virtual void ModifierNombreDOccurences(uint32_t ANumeroSalle, int32_t ANombreDOccurences) = 0;
};

}  // namespace calvane
