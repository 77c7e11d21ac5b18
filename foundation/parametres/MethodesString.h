#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/parametres/CustomMethodes.h"

namespace calvane {

// The value methods of the data type STRING.
class TMethodesString : public TCustomMethodes {
  CALVANE_METHODES_VALEUR(std::string)
};

}  // namespace calvane
