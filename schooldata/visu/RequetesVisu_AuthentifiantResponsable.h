#pragma once

#include "foundation/base/BaseXi.h"

namespace calvane {

class TRequetesAuthentifiantResponsable;

// The guardians' account formatter of the base: it holds their account queries and offers no text
// of its own.
class TRequetesVisuAuthentifiantResponsable : public TRequetesVisu {
  CALVANE_CLASSE(TRequetesVisuAuthentifiantResponsable, TRequetesVisu)

 public:
  explicit TRequetesVisuAuthentifiantResponsable(TRequetesAuthentifiantResponsable& AAuthentifiants)
      : FAuthentifiants(AAuthentifiants) {}

 private:
  [[maybe_unused]] TRequetesAuthentifiantResponsable& FAuthentifiants;
};

}  // namespace calvane
