#pragma once

#include "schooldata/parametresbase/RuzParametresBaseMrv.h"

namespace calvane {

// "GRL": the weekly grid. A base from 24.0.0.0 holds the block's own form;
// an older one holds its fields in groups closed by canaries, with the lunch
// services' old week tables (dropped) and the two breaks.
class TRuzParametresGrille : public TRuzParametresBaseMorvex {
  CALVANE_CLASSE(TRuzParametresGrille, TRuzParametresBaseMorvex)

 public:
  using TRuzParametresBaseMorvex::TRuzParametresBaseMorvex;
  void Lire(IFormatter& AFormateur) override;
};

}  // namespace calvane
