#pragma once

#include "foundation/parametres/CustomMethodes.h"

namespace calvane {

// The value methods of the data type CARDINAL.
class TMethodesCardinal : public TCustomMethodes {
  CALVANE_METHODES_VALEUR(uint32_t)
};

}  // namespace calvane
