#pragma once

#include "schooldata/parametresbase/RuzParametresBaseMrv.h"

namespace calvane {

// "MON": the single-user passwords and mode records as the base file holds
// them: a flag; each password as its text then a 16-byte value; the short
// record of modes 0 and 1, whose last flag is stored twice; a canary; the long
// record of modes 0 and 1. Bases before 22 hold each password in its old
// fixed 28-byte form.
class TRuzParametresMonoposte : public TRuzParametresBaseMorvex {
  CALVANE_CLASSE(TRuzParametresMonoposte, TRuzParametresBaseMorvex)

 public:
  using TRuzParametresBaseMorvex::TRuzParametresBaseMorvex;
  void Lire(IFormatter& AFormateur) override;
  void Ecrire(IFormatter& AFormateur) override;
};

}  // namespace calvane
