#pragma once

// Assessments and their grades: its questions come with the work on them; the base
// makes it in its place already.

#include "foundation/base/BaseXi.h"

namespace calvane {

class TRequetesDevoir : public TRequetesXi {
  CALVANE_CLASSE(TRequetesDevoir, TRequetesXi)

 public:
  TRequetesDevoir() = default;
};

}  // namespace calvane
