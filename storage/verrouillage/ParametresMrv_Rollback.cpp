#include "storage/verrouillage/ParametresMrv_Rollback.h"

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/Requetes_Domaines.h"

namespace calvane {

TInfosRollbackChampsCalcules::TInfosRollbackChampsCalcules(TBaseXi& ABase)
    : TInfosTransactionSupplementaire("TInfosRollbackChampsCalcules"), FBase(ABase) {}

void TInfosRollbackChampsCalcules::Rollback(bool) {
  const auto* base = dynamic_cast<const TBaseXiMrv*>(&FBase);
  if (!base) return;
  // The next read of the closed weeks computes them from the rows left.
  if (auto* domaines = base->Requetes<TRequetesDomaines>()) domaines->ConsommerRecalcul();
}

}  // namespace calvane
