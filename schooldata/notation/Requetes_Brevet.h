#pragma once

// End-of-cycle exam information: its questions come with the work on them; the base
// makes it in its place already.

#include "foundation/base/BaseXi.h"

namespace calvane {

class TRequetesBrevet : public TRequetesXi {
  CALVANE_CLASSE(TRequetesBrevet, TRequetesXi)

 public:
  TRequetesBrevet() = default;
};

}  // namespace calvane
