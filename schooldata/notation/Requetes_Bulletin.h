#pragma once

// Report-card templates of classes and periods: its questions come with the work on them; the base
// makes it in its place already.

#include "foundation/base/BaseXi.h"

namespace calvane {

class TRequetesBulletin : public TRequetesXi {
  CALVANE_CLASSE(TRequetesBulletin, TRequetesXi)

 public:
  TRequetesBulletin() = default;
};

}  // namespace calvane
