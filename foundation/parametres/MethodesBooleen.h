#pragma once

#include "foundation/parametres/CustomMethodes.h"

namespace calvane {

// The value methods of the data type BOOLEAN.
class TMethodesBooleen : public TCustomMethodes {
  CALVANE_METHODES_VALEUR(bool)
};

}  // namespace calvane
