#pragma once

#include "foundation/base/BaseXi.h"

namespace calvane {

class TXiCoursPrevisionnel;

// The forecast-course formatter of the base: it holds the forecast courses and offers no text of
// its own.
class TRequetesVisuCoursPrevisionnel : public TRequetesVisu {
  CALVANE_CLASSE(TRequetesVisuCoursPrevisionnel, TRequetesVisu)

 public:
  explicit TRequetesVisuCoursPrevisionnel(TXiCoursPrevisionnel& ACoursPrevisionnels)
      : FCoursPrevisionnels(ACoursPrevisionnels) {}

 private:
  [[maybe_unused]] TXiCoursPrevisionnel& FCoursPrevisionnels;
};

}  // namespace calvane
