#pragma once

#include "schooldata/parametresbase/RuzParametresBaseMrv.h"

namespace calvane {

// "SIT": sites, written field by field, each pause its flag then its
// position; a base before 24 has no weekly limits of changes (-1).
class TRuzParametresSite : public TRuzParametresBaseMorvex {
  CALVANE_CLASSE(TRuzParametresSite, TRuzParametresBaseMorvex)

 public:
  using TRuzParametresBaseMorvex::TRuzParametresBaseMorvex;
  void Lire(IFormatter& AFormateur) override;
  void Ecrire(IFormatter& AFormateur) override;
};

}  // namespace calvane
