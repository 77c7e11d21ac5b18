#pragma once

#include "foundation/parametres/CustomMethodes.h"

namespace calvane {

// The value methods of the data type INT64.
class TMethodesInt64 : public TCustomMethodes {
  CALVANE_METHODES_VALEUR(int64_t)
};

}  // namespace calvane
