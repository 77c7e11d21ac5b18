#pragma once

// Observations about pupils: its questions come with the work on them; the base
// makes it in its place already.

#include "foundation/base/BaseXi.h"

namespace calvane {

class TRequetesObservationIndividuEleve : public TRequetesXi {
  CALVANE_CLASSE(TRequetesObservationIndividuEleve, TRequetesXi)

 public:
  TRequetesObservationIndividuEleve() = default;
};

}  // namespace calvane
