#pragma once

// What the tables ask of the staff service of the school base, found in the
// base's list of service proxies.

#include <cstdint>
#include <string>

#include "foundation/objet/ObjetInterfacable.h"

namespace calvane {

struct IServicePersonnel : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{E6592149-5F80-40D7-B140-92A19E16BE52}");
  // Creates a staff member with its default login accounts.
  virtual void Creer(const std::string& ANom, const std::string& APrenom,
                     uint32_t& ANumeroCree) = 0;
  virtual void ModifierFonction(uint32_t ANumeroPersonnel, uint32_t ANumeroFonction) = 0;
};

}  // namespace calvane
