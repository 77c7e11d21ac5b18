#pragma once

#include "foundation/base/BaseXi.h"

namespace calvane {

class TRequetesVisuServiceNotation;
class TXiDevoir;

// The assessment formatter of the base: it holds the assessments and the grading-service
// formatter and offers no text of its own.
class TRequetesVisuDevoir : public TRequetesVisu {
  CALVANE_CLASSE(TRequetesVisuDevoir, TRequetesVisu)

 public:
  TRequetesVisuDevoir(TXiDevoir& ADevoirs, const TRequetesVisuServiceNotation& AServices)
      : FDevoirs(ADevoirs), FServices(AServices) {}

 private:
  [[maybe_unused]] TXiDevoir& FDevoirs;
  [[maybe_unused]] const TRequetesVisuServiceNotation& FServices;
};

}  // namespace calvane
