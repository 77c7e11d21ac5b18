#pragma once

// What the loading code asks of the subject-class constraint service of the
// school base, found in the base's list of service proxies.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/objet/ObjetInterfacable.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

struct IServiceContrainteMatiereClasse : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{D1879DE9-3582-40E9-9D2B-819A26591A69}");
  // ASupprimerSymetrique: the constraint of the two subjects the other way
  // round goes too.
  virtual TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauContraintes,
                                           bool ASupprimerSymetrique,
                                           TypeOptionOperationTableau AOption) = 0;
};

}  // namespace calvane
