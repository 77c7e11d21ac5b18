#pragma once

#include "schooldata/parametresbase/RuzParametresBaseMrv.h"

namespace calvane {

// "CALC": the timetable calculator, written field by field. A base before 24
// holds an extra Integer before the weights, each relaxation's numbers as
// three single bytes (the thresholds signed), and no two-day subject flag.
class TRuzParametresCalculateur : public TRuzParametresBaseMorvex {
  CALVANE_CLASSE(TRuzParametresCalculateur, TRuzParametresBaseMorvex)

 public:
  using TRuzParametresBaseMorvex::TRuzParametresBaseMorvex;
  void Lire(IFormatter& AFormateur) override;
  void Ecrire(IFormatter& AFormateur) override;
};

}  // namespace calvane
