#include "foundation/ListeTypee.h"

#include "foundation/Exception.h"

namespace calvane {

void LeverErreurIntervalle() {
  throw ERangeError("Range check error");
}

}  // namespace calvane
