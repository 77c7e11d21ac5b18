#pragma once

#include "foundation/base/BaseXi.h"

namespace calvane {

class TRequetesVisuMEF;
class TXiClassePrev;
class TXiNiveau;

// The forecast-class formatter of the base: it holds the forecast classes, the MEF formatter and
// the levels and offers no text of its own.
class TRequetesVisuClassePrev : public TRequetesVisu {
  CALVANE_CLASSE(TRequetesVisuClassePrev, TRequetesVisu)

 public:
  TRequetesVisuClassePrev(TXiClassePrev& AClassesPrev, TRequetesVisuMEF& AVisuMEF,
                          TXiNiveau& ANiveaux)
      : FClassesPrev(AClassesPrev), FVisuMEF(AVisuMEF), FNiveaux(ANiveaux) {}

 private:
  [[maybe_unused]] TXiClassePrev& FClassesPrev;
  [[maybe_unused]] TRequetesVisuMEF& FVisuMEF;
  [[maybe_unused]] TXiNiveau& FNiveaux;
};

}  // namespace calvane
