#pragma once

#include "schooldata/parametresbase/RuzParametresBaseMrv.h"

namespace calvane {

// "BRE": the national exam settings, groups closed by canaries; a base
// before 24 stops after the art-history flag, without its canary.
class TRuzParametresBrevet : public TRuzParametresBaseMorvex {
  CALVANE_CLASSE(TRuzParametresBrevet, TRuzParametresBaseMorvex)

 public:
  using TRuzParametresBaseMorvex::TRuzParametresBaseMorvex;
  void Lire(IFormatter& AFormateur) override;
  void Ecrire(IFormatter& AFormateur) override;
};

}  // namespace calvane
