#pragma once

#include "foundation/erreurs/ExceptionsStandard.h"

namespace calvane {

// A call with an argument its callee cannot take.
CALVANE_EXCEPTION(EArgumentException, Exception);
CALVANE_EXCEPTION(EArgumentOutOfRangeException, EArgumentException);

}  // namespace calvane
