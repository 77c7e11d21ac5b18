#pragma once

// What the loading code asks of the service of the links between orientations
// and establishments, found in the base's list of service proxies.

#include <cstdint>

#include "foundation/objet/ObjetInterfacable.h"

namespace calvane {

struct IServiceRelationOrientationEtablissement : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{5E4B68B5-02CE-4DD7-8E29-81C6702F7731}");
  // Deletes the link of row ANumeroRelationOrientationEtablissement.
  virtual void Supprimer(uint32_t ANumeroRelationOrientationEtablissement) = 0;
};

}  // namespace calvane
