#pragma once

// Grades across services and pupils: its questions come with the work on them; the base
// makes it in its place already.

#include "foundation/base/BaseXi.h"

namespace calvane {

class TRequetesNotation : public TRequetesXi {
  CALVANE_CLASSE(TRequetesNotation, TRequetesXi)

 public:
  TRequetesNotation() = default;
};

}  // namespace calvane
