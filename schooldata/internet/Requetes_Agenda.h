#pragma once

// The events of the school agenda: its questions come with the work on them; the base
// makes it in its place already.

#include "foundation/base/BaseXi.h"

namespace calvane {

class TRequetesAgenda : public TRequetesXi {
  CALVANE_CLASSE(TRequetesAgenda, TRequetesXi)

 public:
  TRequetesAgenda() = default;
};

}  // namespace calvane
