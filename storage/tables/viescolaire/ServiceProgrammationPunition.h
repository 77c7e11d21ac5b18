#pragma once

// What the loading code asks of the detention scheduling service, found in
// the base's list of service proxies.

#include <cstdint>
#include <vector>

#include "foundation/objet/ObjetInterfacable.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

struct IServiceProgrammationPunition : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{BC54040A-453D-4FA4-B8D6-71449E9C7746}");
  // When the punishment's nature may be scheduled, a blank programmation of
  // it (ANumeroCree); otherwise nothing is made. A missing punishment raises.
  virtual void Creer(uint32_t ANumeroPunition, uint32_t& ANumeroCree) = 0;
  // Deletes the programmations of the array with their postponements; the
  // result tells those refused.
  virtual TRef<IResultat> SupprimerTableau(
      const std::vector<uint32_t>& ATableauProgrammationsPunition,
      TypeOptionOperationTableau AOption) = 0;
};

}  // namespace calvane
