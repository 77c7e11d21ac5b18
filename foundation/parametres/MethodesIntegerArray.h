#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/parametres/CustomMethodes.h"

namespace calvane {

// The value methods of the data type TINTEGERDYNARRAY.
class TMethodesIntegerArray : public TCustomMethodes {
  CALVANE_METHODES_VALEUR(std::vector<int32_t>)
};

}  // namespace calvane
