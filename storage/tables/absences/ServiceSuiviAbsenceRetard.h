#pragma once

// What the loading code asks of the service of the follow-ups of absences
// and lateness, found in the base's list of service proxies.

#include <cstdint>
#include <vector>

#include "foundation/objet/ObjetInterfacable.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

struct IServiceSuiviAbsenceRetard : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{B79FD220-781D-4593-8A9B-DBB43D734C43}");
  // Deletes the follow-ups of the array; the result tells those refused.
  virtual TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauSuivis,
                                           TypeOptionOperationTableau AOption) = 0;
};

}  // namespace calvane
