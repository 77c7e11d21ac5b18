#pragma once

// What the loading code asks of the service of the teaching services (the
// subjects taught to a class or a group, to which grades are attached),
// found in the base's list of service proxies.

#include <cstdint>
#include <vector>

#include "foundation/objet/ObjetInterfacable.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

struct IServiceService : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{C5B01D2A-6A05-498D-AA4C-01BA86AD5454}");
  // Deletes the teaching services of the array with their content;
  // AAutoriserSuppressionGroupe lets a deletion take a group with it. The
  // result tells the services refused.
  virtual TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauServices,
                                           bool AAutoriserSuppressionGroupe,
                                           TypeOptionOperationTableau AOption) = 0;
};

}  // namespace calvane
