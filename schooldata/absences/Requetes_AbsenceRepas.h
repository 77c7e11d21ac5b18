#pragma once

// Meal absences: its questions come with the work on them; the base
// makes it in its place already.

#include "foundation/base/BaseXi.h"

namespace calvane {

class TRequetesAbsenceRepas : public TRequetesXi {
  CALVANE_CLASSE(TRequetesAbsenceRepas, TRequetesXi)

 public:
  TRequetesAbsenceRepas() = default;
};

}  // namespace calvane
