#pragma once

// What the loading code asks of the service of the pupils' subject choices,
// found in the base's list of service proxies.

#include <cstdint>

#include "foundation/objet/ObjetInterfacable.h"

namespace calvane {

struct IServiceRelationMatiereEleve : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{2BA2D272-BBFD-4F38-BFCC-BC847DAD0476}");
  // Deletes the link of row ANumeroRelationMatiereEleve.
  virtual void Supprimer(uint32_t ANumeroRelationMatiereEleve) = 0;
};

}  // namespace calvane
