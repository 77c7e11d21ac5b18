#pragma once

#include "foundation/base/BaseXi.h"

namespace calvane {

class TRequetesAuthentifiantMaitreDeStage;

// The internship tutors' account formatter of the base: it holds their account queries and offers
// no text of its own.
class TRequetesVisuAuthentifiantMaitreDeStage : public TRequetesVisu {
  CALVANE_CLASSE(TRequetesVisuAuthentifiantMaitreDeStage, TRequetesVisu)

 public:
  explicit TRequetesVisuAuthentifiantMaitreDeStage(
      TRequetesAuthentifiantMaitreDeStage& AAuthentifiants)
      : FAuthentifiants(AAuthentifiants) {}

 private:
  [[maybe_unused]] TRequetesAuthentifiantMaitreDeStage& FAuthentifiants;
};

}  // namespace calvane
