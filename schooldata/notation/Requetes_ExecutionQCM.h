#pragma once

// Quiz runs: its questions come with the work on them; the base
// makes it in its place already.

#include "foundation/base/BaseXi.h"

namespace calvane {

class TRequetesExecutionQCM : public TRequetesXi {
  CALVANE_CLASSE(TRequetesExecutionQCM, TRequetesXi)

 public:
  TRequetesExecutionQCM() = default;
};

}  // namespace calvane
