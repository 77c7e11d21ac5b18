#pragma once

// What the repair code asks of the service of the pupils' diploma details,
// found in the base's list of service proxies.

#include <cstdint>

#include "foundation/objet/ObjetInterfacable.h"

namespace calvane {

struct IServiceInfosBrevetEleve : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{17FD1167-B235-43BB-AADC-773FE2F8111E}");
  // Creates the pupil's details for that level (and pillar link, 0 for
  // none); raises on a refusal.
  virtual void Creer(uint32_t ANumeroEleve, uint32_t ANumeroPalier,
                     uint32_t ANumeroRelationElevePilier, uint32_t& ANumeroCree) = 0;
};

}  // namespace calvane
