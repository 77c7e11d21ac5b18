#pragma once

// What the loading code asks of the service of the links between specialities
// and options, found in the base's list of service proxies.

#include <cstdint>

#include "foundation/objet/ObjetInterfacable.h"

namespace calvane {

struct IServiceRelationSpecialiteOption : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{E5C4ECE9-F9A4-4730-942C-D220C55F440C}");
  // Deletes the link of row ANumeroRelationSpecialiteOption.
  virtual void Supprimer(uint32_t ANumeroRelationSpecialiteOption) = 0;
};

}  // namespace calvane
