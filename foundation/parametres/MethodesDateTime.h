#pragma once

#include "foundation/parametres/CustomMethodes.h"

namespace calvane {

// The value methods of the data type TDateTime.
class TMethodesDateTime : public TCustomMethodes {
  CALVANE_METHODES_VALEUR(TDateTime)
};

}  // namespace calvane
