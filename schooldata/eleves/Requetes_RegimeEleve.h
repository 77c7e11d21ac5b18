#pragma once

// Pupils' canteen and boarding regimes: its questions come with the work on them; the base
// makes it in its place already.

#include "foundation/base/BaseXi.h"

namespace calvane {

class TRequetesRegimeEleve : public TRequetesXi {
  CALVANE_CLASSE(TRequetesRegimeEleve, TRequetesXi)

 public:
  TRequetesRegimeEleve() = default;
};

}  // namespace calvane
