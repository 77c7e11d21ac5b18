#pragma once

// What the loading code asks of the service of the links between the web
// spaces' news items and their publics, found in the base's list of service
// proxies.

#include <cstdint>
#include <vector>

#include "foundation/objet/ObjetInterfacable.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

struct IServiceInternetRelationActualitePublic : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{DAFDF9D5-700A-4EBE-90BE-936260E3E400}");
  // Deletes the links of the array; the result tells those refused.
  virtual TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauRelations,
                                           TypeOptionOperationTableau AOption) = 0;
};

}  // namespace calvane
