#pragma once

#include "foundation/base/BaseXi.h"

namespace calvane {

class TXiMEF;
class TXiNiveau;

// The MEF formatter of the base: it holds the MEF and level tables and offers no text of its own.
class TRequetesVisuMEF : public TRequetesVisu {
  CALVANE_CLASSE(TRequetesVisuMEF, TRequetesVisu)

 public:
  TRequetesVisuMEF(TXiMEF& AMEF, TXiNiveau& ANiveaux) : FMEF(AMEF), FNiveaux(ANiveaux) {}

 private:
  [[maybe_unused]] TXiMEF& FMEF;
  [[maybe_unused]] TXiNiveau& FNiveaux;
};

}  // namespace calvane
