#pragma once

// What the repair code asks of the service of the links between substitute
// and normal courses, found in the base's list of service proxies.

#include <cstdint>

#include "foundation/objet/ObjetInterfacable.h"
#include "foundation/temps/TypeDomaine.h"

namespace calvane {

struct IServiceRelationCoursSubstitut : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{AC874B22-0D5A-477A-A4A1-6AD5E936AF9A}");
  // Sets the link's weeks to (weeks - ADomaineEnleve) + ADomaineAjoute; a link
  // left without a week is deleted. Raises on a refusal.
  virtual void ModifierDomaine(uint32_t ANumeroRelationCoursSubstitut,
                               const TypeDomaine& ADomaineEnleve,
                               const TypeDomaine& ADomaineAjoute) = 0;
};

}  // namespace calvane
