#pragma once

// The school report booklet: its questions come with the work on them; the base
// makes it in its place already.

#include "foundation/base/BaseXi.h"

namespace calvane {

class TRequetesLivretScolaire : public TRequetesXi {
  CALVANE_CLASSE(TRequetesLivretScolaire, TRequetesXi)

 public:
  TRequetesLivretScolaire() = default;
};

}  // namespace calvane
