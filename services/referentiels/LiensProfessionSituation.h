#pragma once

// The step a profession's or a situation's deletion shares: their links go through the link
// service, all or none.

#include <cstdint>
#include <vector>

#include "services/relations/ServiceMrv_RelationProfessionSituation.h"
#include "services/structure/VerbesServiceMrv.h"
#include "services/referentiels/ReportVille.h"

namespace calvane {

template <class S>
void SupprimerLiensProfessionSituation(const S& AService, const std::vector<uint32_t>& ALignes) {
  VerifierResultat(ServiceDe<IServiceRelationProfessionSituation>(AService)->SupprimerTableau(
      ALignes, OOT_AnnulerSiErreur));
}

}  // namespace calvane
