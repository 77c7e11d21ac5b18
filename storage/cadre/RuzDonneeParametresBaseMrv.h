#pragma once

// The school base's holder of its parameter records, "PARAMBASE". Its class
// name is what an image writes beside the stored name of its DATA block.

#include <cstdint>

#include "foundation/serialisation/Version.h"
#include "foundation/basestockee/RuzDonneeParametresBase.h"

namespace calvane {

class TRuzDonneeParametresBaseMrv : public TRuzDonneeParametresBase {
  CALVANE_CLASSE(TRuzDonneeParametresBaseMrv, TRuzDonneeParametresBase)

 public:
  // The first base version of AProduit that holds the records; the empty
  // version (every base) for the products that always held them.
  static TypeVersion PremiereVersion(uint8_t AProduit);
};

}  // namespace calvane
