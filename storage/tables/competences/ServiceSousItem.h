#pragma once

// What the loading code asks of the sub-items' service of the school base,
// found in the base's list of service proxies.

#include <cstdint>

#include "foundation/objet/ObjetInterfacable.h"
#include "schooldata/competences/TableMrv_SousItem.h"

namespace calvane {

struct IServiceSousItem : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{A2512A19-6E7F-4D5C-AFB1-71DB920CE41D}");
  // Writes the record into the row; a refusal raises.
  virtual void Modifier(uint32_t ANumeroSousItem, TypeSousItem& ASousItem) = 0;
};

}  // namespace calvane
