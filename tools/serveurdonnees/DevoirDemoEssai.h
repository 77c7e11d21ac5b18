#pragma once

// An assessment of the demonstration base: marked out of 20, of coefficient 1, published on its
// day, in the service's grading period.

#include <cstdint>

#include "foundation/serialisation/InfoType.h"

namespace calvane {

class TBaseXiMrv;

// The assessment's number.
uint32_t CreerDevoirDemo(TBaseXiMrv& ABase, uint32_t AService, uint32_t APeriode, TDateTime ADate);

}  // namespace calvane
