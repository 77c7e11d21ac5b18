#pragma once

#include "schooldata/parametresbase/RuzParametresBaseMrv.h"

namespace calvane {

// "LIBL": the labels of the alternating weeks. A base before 24 also held the
// time labels of the grid and its sequence codes, which become rows of their
// tables.
class TRuzParametresLibelle : public TRuzParametresBaseMorvex {
  CALVANE_CLASSE(TRuzParametresLibelle, TRuzParametresBaseMorvex)

 public:
  using TRuzParametresBaseMorvex::TRuzParametresBaseMorvex;
  void Lire(IFormatter& AFormateur) override;
};

}  // namespace calvane
