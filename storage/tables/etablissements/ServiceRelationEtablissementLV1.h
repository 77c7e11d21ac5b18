#pragma once

// What the loading code asks of the service of the first modern languages the
// host establishments offer, found in the base's list of service proxies.

#include <cstdint>

#include "foundation/objet/ObjetInterfacable.h"

namespace calvane {

struct IServiceRelationEtablissementLV1 : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{651FFA45-4B0D-498C-82B9-15E57C283CF1}");
  // Deletes the link of row ANumeroRelationEtablissementLV1.
  virtual void Supprimer(uint32_t ANumeroRelationEtablissementLV1) = 0;
};

}  // namespace calvane
