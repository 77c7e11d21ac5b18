#pragma once

#include "schooldata/parametresbase/RuzParametresBaseMrv.h"

namespace calvane {

// "RESS": the naming of class parts and groups. A base before 24 holds a
// dropped string, canaries and the group patterns as single bytes; one before
// 22 escaped a final "#" or "&" of the prefixes differently.
class TRuzParametresRessources : public TRuzParametresBaseMorvex {
  CALVANE_CLASSE(TRuzParametresRessources, TRuzParametresBaseMorvex)

 public:
  using TRuzParametresBaseMorvex::TRuzParametresBaseMorvex;
  void Lire(IFormatter& AFormateur) override;
};

}  // namespace calvane
