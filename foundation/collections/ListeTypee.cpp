/*
 * Throws the range error out of line, sparing the template header ERangeError.
 */
#include "foundation/collections/ListeTypee.h"

#include "foundation/erreurs/ExceptionsStandard.h"

namespace calvane {

void LeverErreurIntervalle() {
  throw ERangeError("Range check error");
}

}  // namespace calvane
