#pragma once

// News items and their readers: its questions come with the work on them; the base
// makes it in its place already.

#include "foundation/base/BaseXi.h"

namespace calvane {

class TRequetesActualite : public TRequetesXi {
  CALVANE_CLASSE(TRequetesActualite, TRequetesXi)

 public:
  TRequetesActualite() = default;
};

}  // namespace calvane
