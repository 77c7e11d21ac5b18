#pragma once

#include "schooldata/parametresbase/RuzParametresBaseMrv.h"

namespace calvane {

// "IMP": printing; a base before 24 holds the annotation flags before the
// option sets, in groups closed by canaries.
class TRuzParametresImpression : public TRuzParametresBaseMorvex {
  CALVANE_CLASSE(TRuzParametresImpression, TRuzParametresBaseMorvex)

 public:
  using TRuzParametresBaseMorvex::TRuzParametresBaseMorvex;
  void Lire(IFormatter& AFormateur) override;
};

}  // namespace calvane
