#pragma once

// Report-card appraisals: its questions come with the work on them; the base
// makes it in its place already.

#include "foundation/base/BaseXi.h"

namespace calvane {

class TRequetesAppreciation : public TRequetesXi {
  CALVANE_CLASSE(TRequetesAppreciation, TRequetesXi)

 public:
  TRequetesAppreciation() = default;
};

}  // namespace calvane
