#pragma once

// The general coefficients of grading services: its questions come with the work on them; the base
// makes it in its place already.

#include "foundation/base/BaseXi.h"

namespace calvane {

class TRequetesCoefficient : public TRequetesXi {
  CALVANE_CLASSE(TRequetesCoefficient, TRequetesXi)

 public:
  TRequetesCoefficient() = default;
};

}  // namespace calvane
