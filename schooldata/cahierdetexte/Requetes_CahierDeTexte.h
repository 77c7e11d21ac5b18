#pragma once

// The homework book: its questions come with the work on them; the base
// makes it in its place already.

#include "foundation/base/BaseXi.h"

namespace calvane {

class TRequetesCahierDeTexte : public TRequetesXi {
  CALVANE_CLASSE(TRequetesCahierDeTexte, TRequetesXi)

 public:
  TRequetesCahierDeTexte() = default;
};

}  // namespace calvane
