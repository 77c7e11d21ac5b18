#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/parametres/CustomMethodes.h"

namespace calvane {

// The value methods of the data type TBYTEDYNARRAY.
class TMethodesByteArray : public TCustomMethodes {
  CALVANE_METHODES_VALEUR(std::vector<uint8_t>)
};

}  // namespace calvane
