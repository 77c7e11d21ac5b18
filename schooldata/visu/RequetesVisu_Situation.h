#pragma once

#include "foundation/base/BaseXi.h"

namespace calvane {

class TXiSituation;

// The family-situation formatter of the base: it holds the family situations and offers no text of
// its own.
class TRequetesVisuSituation : public TRequetesVisu {
  CALVANE_CLASSE(TRequetesVisuSituation, TRequetesVisu)

 public:
  explicit TRequetesVisuSituation(TXiSituation& ASituations) : FSituations(ASituations) {}

 private:
  [[maybe_unused]] TXiSituation& FSituations;
};

}  // namespace calvane
