#pragma once

#include "foundation/parametres/CustomMethodes.h"

namespace calvane {

// The value methods of the data type INTEGER.
class TMethodesInteger : public TCustomMethodes {
  CALVANE_METHODES_VALEUR(int32_t)
};

}  // namespace calvane
