#pragma once

#include "schooldata/parametresbase/RuzParametresBaseMrv.h"

namespace calvane {

// "CVL": the grading settings, written field by field; each maximal
// appraisal length stands between two canaries. Older bases hold fewer
// fields, and only a base from 24 reads a lock delay of 0 as 1.
class TRuzParametresNotation : public TRuzParametresBaseMorvex {
  CALVANE_CLASSE(TRuzParametresNotation, TRuzParametresBaseMorvex)

 public:
  using TRuzParametresBaseMorvex::TRuzParametresBaseMorvex;
  void Lire(IFormatter& AFormateur) override;
  void Ecrire(IFormatter& AFormateur) override;
};

}  // namespace calvane
