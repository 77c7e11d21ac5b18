#pragma once

// While courses are probed the make-room cancellations are held back and the violations, when
// they run, are off: a probe moves courses that its trial then puts back. Both are given back
// however the probe ends, the violations first.

#include "foundation/base/ServiceDeBase.h"
#include "schooldata/calculateur/ParametresCalculateur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/ServiceMrv_PlacementCours_Direct.h"
#include "services/substituts/VerrouFairePlace.h"

namespace calvane {

class TSondeSansViolations {
 public:
  explicit TSondeSansViolations(TBaseXi& ABase) : FFairePlace(ABase) {
    const auto* parametres = ParametresDeBaseSiPresent<TParametresCalculateur>(ABase);
    if (!parametres || !parametres->GetViolationsActives()) return;
    const TRef<IServicePlacementCoursDirect> placement =
        ServiceDeBase<IServicePlacementCoursDirect>(&ABase);
    if (!placement) return;
    placement->ActiverViolations(cDesactiverViolations);
    FPlacement = placement;
  }
  ~TSondeSansViolations() {
    try {
      if (FPlacement) FPlacement->ActiverViolations(cActiverViolations);
    } catch (...) {  // NOLINT(bugprone-empty-catch): a release never raises out of a scope
    }
  }
  TSondeSansViolations(const TSondeSansViolations&) = delete;
  TSondeSansViolations& operator=(const TSondeSansViolations&) = delete;

 private:
  TVerrouFairePlace FFairePlace;
  TRef<IServicePlacementCoursDirect> FPlacement;
};

}  // namespace calvane
