#pragma once

// What the loading code asks of the service of the week alternations, found
// in the base's list of service proxies.

#include <cstdint>
#include <string>

#include "foundation/objet/ObjetInterfacable.h"
#include "schooldata/calendrier/TableMrv_Alternance.h"

namespace calvane {

struct IServiceAlternance : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{92D53126-5302-44C8-81D9-A0B8C8449B85}");
  // Creates an alternation from the table's new row with these fields.
  virtual void Creer(TypeOrigineCreationAlternance AOrigineCreation, const std::string& ACode,
                     uint32_t ANumerateur, TypeChoixFrequencePlace AChoixFrequence,
                     const TypeDomaine& ADomaineAlternance, uint32_t& ANumeroCree) = 0;
  // Rewrites the alternation's weeks.
  virtual void ModifierDomaineAlternance(uint32_t ANumeroAlternance,
                                         const TypeDomaine& ADomaineAlternance) = 0;
};

}  // namespace calvane
