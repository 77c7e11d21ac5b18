#pragma once

#include "schooldata/parametresbase/RuzParametresBaseMrv.h"

namespace calvane {

// "PGEP": links with the national management data; a base before 22
// follows the three fields with a Cardinal that is dropped.
class TRuzParametresGEP : public TRuzParametresBaseMorvex {
  CALVANE_CLASSE(TRuzParametresGEP, TRuzParametresBaseMorvex)

 public:
  using TRuzParametresBaseMorvex::TRuzParametresBaseMorvex;
  void Lire(IFormatter& AFormateur) override;
};

}  // namespace calvane
