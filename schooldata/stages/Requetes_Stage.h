#pragma once

// Internships: its questions come with the work on them; the base
// makes it in its place already.

#include "foundation/base/BaseXi.h"

namespace calvane {

class TRequetesStage : public TRequetesXi {
  CALVANE_CLASSE(TRequetesStage, TRequetesXi)

 public:
  TRequetesStage() = default;
};

}  // namespace calvane
