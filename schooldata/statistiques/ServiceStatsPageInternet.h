#pragma once

// What the tables ask of the page-statistics service of the school base,
// found in the base's list of service proxies.

#include <cstdint>

#include "foundation/objet/ObjetInterfacable.h"

namespace calvane {

struct IServiceStatsPageInternet : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{0AF5C0B3-C76E-4676-8822-9BCFBF72C76E}");
  // Sets the number of accesses of a page-statistics row.
  virtual void ModifierNombreDAcces(uint32_t ANumeroStatsPageInternet, uint32_t ANombreDAcces) = 0;
};

}  // namespace calvane
