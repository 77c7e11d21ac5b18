#pragma once

// What the repair code asks of the service of the homework-book entries,
// found in the base's list of service proxies.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/objet/ObjetInterfacable.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

struct IServiceCahierDeTexte : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{73E51E15-20FC-4FD7-89D8-B32B92FE0063}");
  // Deletes the entries, with their external files when asked; the result
  // tells the entries refused.
  virtual TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauCahiersDeTexte,
                                           bool ASuppressionFichierExterne,
                                           TypeOptionOperationTableau AOption) = 0;
};

}  // namespace calvane
