#pragma once

// What the loading code asks of the service of the links between the web
// spaces' agenda events and their publics, found in the base's list of
// service proxies.

#include <cstdint>
#include <vector>

#include "foundation/objet/ObjetInterfacable.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

struct IServiceInternetRelationEvenementPublic : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{DE5E72F2-E631-4DB4-91A1-F2E24293B957}");
  // Deletes the links of the array; the result tells those refused.
  virtual TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauRelations,
                                           TypeOptionOperationTableau AOption) = 0;
};

}  // namespace calvane
