#pragma once

#include "foundation/parametres/CustomMethodes.h"

namespace calvane {

// The value methods of the data type REAL.
class TMethodesReal : public TCustomMethodes {
  CALVANE_METHODES_VALEUR(double)
};

}  // namespace calvane
